#pragma once
// The text of an earnings record file in UTF-8, whatever Unicode encoding it was saved in:
// a spreadsheet or an editor may save "Unicode text" as UTF-16 with a byte-order mark.

#include <string>
#include <string_view>

namespace velmora {

struct Utf8Text {
  std::string text;
  // Converted from UTF-16 or UTF-32: an encoding that the text declares (an XML
  // declaration's) is no longer its own.
  bool converted = false;
};

// The text without its UTF-8 byte-order mark, or converted from UTF-16 or UTF-32, which
// its byte-order mark names (or, without one, its first character "<" does); a
// RecordRefusal naming the encoding when its bytes are not what the encoding allows.
Utf8Text TextInUtf8(std::string_view raw);

}  // namespace velmora
