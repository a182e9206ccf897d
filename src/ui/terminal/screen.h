#pragma once
// The virtual text screen the kit draws on: 25 rows of 80 cells, each a code of the
// PC character set (code page 437) and a text-mode attribute (fore + 16 * back).

#include <array>
#include <cstdint>
#include <string>

namespace velmora::ui {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;  // light grey on black
  bool operator==(const Cell&) const = default;
};

constexpr uint8_t MakeAttribute(int fore, int back) {
  return static_cast<uint8_t>((fore & 15) + 16 * (back & 7));
}
constexpr int AttributeFore(uint8_t attr) {
  return attr & 15;
}
constexpr int AttributeBack(uint8_t attr) {
  return (attr >> 4) & 7;
}

struct Screen {
  std::array<Cell, kScreenRows * kScreenCols> cells{};

  static bool Contains(int row, int col) {
    return row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
  }
  // 1-based row and column; the caller keeps them on the screen.
  Cell& At(int row, int col) { return cells[(row - 1) * kScreenCols + (col - 1)]; }
  const Cell& At(int row, int col) const { return cells[(row - 1) * kScreenCols + (col - 1)]; }

  // The characters of one row from col, as text (CP437 codes above 127 kept as bytes).
  std::string Text(int row, int col = 1, int length = kScreenCols) const;
  bool operator==(const Screen&) const = default;
};

// Where the terminal shows its text cursor (only while an edit field is edited).
struct CursorState {
  bool visible = false;
  int row = 1;
  int col = 1;
};

}  // namespace velmora::ui
