#include "text/text_layout.h"

#include <algorithm>

namespace velmora::text {
namespace {

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// Where a row of at most width characters ends: at the last blank that follows some
// text, or at the edge when the first word alone is too long.
size_t WordBreak(std::string_view rest, size_t width) {
  const size_t firstText = rest.find_first_not_of(' ');
  for (size_t pos = std::min(width, rest.size() - 1); pos > 0; --pos) {
    if (rest[pos] == ' ' && firstText < pos) return pos;
  }
  return width;
}

}  // namespace

std::vector<std::string> LayoutRows(int16_t mode, std::string_view line, int firstWidth,
                                    int width) {
  std::vector<std::string> rows;
  size_t room = static_cast<size_t>(std::max(firstWidth, 0));
  const size_t full = static_cast<size_t>(std::max(width, 1));
  if (mode == 1 || mode == -1) {
    rows.emplace_back(line.substr(0, std::min(room, line.size())));
    return rows;
  }
  std::string_view rest = line;
  while (rest.size() > room) {
    if (mode == 2) {
      rows.emplace_back(rest.substr(0, room));
      rest.remove_prefix(room);
    } else {
      const size_t cut = WordBreak(rest, room);
      rows.emplace_back(TrimRight(rest.substr(0, cut)));
      rest = TrimLeft(rest.substr(cut));
    }
    room = full;
  }
  if (!rest.empty() || rows.empty()) rows.emplace_back(rest);
  if (mode == 4) {
    for (std::string& row : rows) {
      const std::string_view text = TrimLeft(TrimRight(row));
      const size_t pad = text.size() < full ? (full - text.size()) / 2 : 0;
      row = std::string(pad, ' ') + std::string(text);
    }
  }
  return rows;
}

std::vector<std::string> LayoutText(int16_t mode, std::string_view line, int width) {
  return LayoutRows(mode, line, width, width);
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    lines.emplace_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return lines;
}

}  // namespace velmora::text
