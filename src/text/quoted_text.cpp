#include "text/quoted_text.h"

#include <cstdio>

namespace velmora::text {
namespace {

std::string Escape(const char* format, unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The length of the UTF-8 sequence at the start of text, or 0 when it is not one
// (overlong forms, surrogates and code points beyond U+10FFFF included).
size_t Utf8Length(std::string_view text, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t length = 0;
  char32_t lowest = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, lowest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < lowest || surrogate || codePoint > 0x10FFFF) return 0;
  return length;
}

bool IsControl(char32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string safe;
  while (!text.empty()) {
    char32_t codePoint = 0;
    const size_t length = Utf8Length(text, codePoint);
    if (length == 0) {
      safe += Escape("\\x%02x", static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if (IsControl(codePoint))
      safe += Escape("\\u%04x", static_cast<unsigned>(codePoint));
    else if (codePoint == '\\')
      safe += "\\\\";
    else
      safe.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return safe;
}

std::string QuotedText(std::string_view text) {
  return "'" + EscapedText(text) + "'";
}

}  // namespace velmora::text
