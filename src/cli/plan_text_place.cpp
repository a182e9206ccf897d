#include "cli/plan_text_place.h"

#include <algorithm>

#include "text/quoted_text.h"

namespace velmora {

std::string Position(std::string_view text, size_t byte) {
  const size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      ++line;
      column = 1;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return std::to_string(line) + ":" + std::to_string(column);
}

std::string FieldName(const std::string& table, const std::string& key) {
  const std::string shown = text::EscapedText(key);
  if (table.empty()) return shown;
  // The one object of a plan that is not a table keyed by age.
  if (table == "benefitCut") return "benefitCut." + shown;
  return text::EscapedText(table) + ", age " + shown;
}

}  // namespace velmora
