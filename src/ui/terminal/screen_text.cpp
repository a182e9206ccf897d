#include "ui/terminal/screen_text.h"

#include "ui/terminal/cp437.h"

namespace velmora::ui {

namespace {

// Code 0 and 255 show as blanks too.
bool IsBlank(uint8_t code) {
  return code == ' ' || code == 0 || code == 255;
}

int LastNonBlankColumn(const Screen& screen, int row) {
  int col = kScreenCols;
  while (col >= 1 && IsBlank(screen.At(row, col).ch)) --col;
  return col;
}

}  // namespace

std::string ScreenAsText(const Screen& screen, bool utf8) {
  std::string text;
  std::string pendingLineEnds;  // empty rows are written only when text follows them
  for (int row = 1; row <= kScreenRows; ++row) {
    const int last = LastNonBlankColumn(screen, row);
    if (last == 0) {
      pendingLineEnds += '\n';
      continue;
    }
    text += pendingLineEnds;
    pendingLineEnds.clear();
    for (int col = 1; col <= last; ++col) {
      const uint8_t code = screen.At(row, col).ch;
      if (IsBlank(code)) {
        text += ' ';
      } else if (utf8) {
        text += Cp437ToUtf8(code);
      } else {
        text += Cp437ToAscii(code);
      }
    }
    text += '\n';
  }
  return text;
}

}  // namespace velmora::ui
