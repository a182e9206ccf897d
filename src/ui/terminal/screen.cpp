#include "ui/terminal/screen.h"

#include <algorithm>

namespace velmora::ui {

std::string Screen::Text(int row, int col, int length) const {
  std::string text;
  const int last = std::min(kScreenCols, col + length - 1);
  for (int c = std::max(1, col); c <= last; ++c) text += static_cast<char>(At(row, c).ch);
  return text;
}

}  // namespace velmora::ui
