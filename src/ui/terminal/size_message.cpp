#include "ui/terminal/size_message.h"

#include <algorithm>

#include "ui/terminal/screen.h"

namespace velmora::ui {

std::string TerminalTooSmallMessage(int rows, int cols) {
  return "Velmora needs a terminal of at least " + std::to_string(kScreenCols) + " x " +
         std::to_string(kScreenRows) + "; this one is " + std::to_string(cols) + " x " +
         std::to_string(rows) + ". Please enlarge it.";
}

std::vector<std::string> WrapAtBlanks(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const size_t w = static_cast<size_t>(width);
  std::string line;
  auto endLine = [&] {
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t wordEnd = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, wordEnd - at);
    at = wordEnd + 1;
    for (; word.size() > w; word.remove_prefix(w)) {
      endLine();
      lines.emplace_back(word.substr(0, w));
    }
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > w) endLine();
    if (!line.empty()) line += ' ';
    line += word;
  }
  endLine();
  return lines;
}

}  // namespace velmora::ui
