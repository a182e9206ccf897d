#include "cli/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <memory>

#include "cli/record_builder.h"

namespace velmora {
namespace {

using namespace std::string_view_literals;

struct Encoding {
  std::string_view start;  // the bytes that tell it
  bool mark;               // those bytes are a byte-order mark, not text
  const char* name;
};

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The longer marks first: UTF-32LE's starts with UTF-16LE's. Without a mark, a statement
// file still starts with "<", which tells the width and the byte order.
constexpr Encoding kWideEncodings[] = {
    {"\xFF\xFE\x00\x00"sv, true, "UTF-32LE"}, {"\x00\x00\xFE\xFF"sv, true, "UTF-32BE"},
    {"\xFF\xFE"sv, true, "UTF-16LE"},         {"\xFE\xFF"sv, true, "UTF-16BE"},
    {"<\x00\x00\x00"sv, false, "UTF-32LE"},   {"\x00\x00\x00<"sv, false, "UTF-32BE"},
    {"<\x00"sv, false, "UTF-16LE"},           {"\x00<"sv, false, "UTF-16BE"},
};

struct IconvClose {
  void operator()(void* converter) const { iconv_close(static_cast<iconv_t>(converter)); }
};

int LineAt(std::string_view text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string Converted(std::string_view raw, const Encoding& from) {
  const iconv_t opened = iconv_open("UTF-8", from.name);
  if (opened == reinterpret_cast<iconv_t>(-1))
    throw RecordRefusal{0, "", std::string("is in ") + from.name + ", which cannot be converted"};
  const std::unique_ptr<void, IconvClose> converter(opened);
  const size_t skipped = from.mark ? from.start.size() : 0;
  std::string text(raw.size() * 2, '\0');  // a 2-byte unit gives at most 3 bytes
  char* in = const_cast<char*>(raw.data()) + skipped;
  size_t inLeft = raw.size() - skipped;
  char* out = text.data();
  size_t outLeft = text.size();
  const bool whole = iconv(opened, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
  text.resize(text.size() - outLeft);
  if (!whole)
    throw RecordRefusal{LineAt(text), "",
                        std::string("is in ") + from.name + " from its start, but byte " +
                            std::to_string(raw.size() - inLeft + 1) + " is not"};
  return text;
}

}  // namespace

Utf8Text TextInUtf8(std::string_view raw) {
  if (raw.starts_with(kUtf8Mark)) return {std::string(raw.substr(kUtf8Mark.size())), false};
  for (const Encoding& encoding : kWideEncodings) {
    if (raw.starts_with(encoding.start)) return {Converted(raw, encoding), true};
  }
  return {std::string(raw), false};
}

}  // namespace velmora
