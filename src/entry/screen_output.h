#pragma once
// What the input screens draw with: their window, texts at window positions, echoes
// that replace an old value, and the highlight of the selected row or cell.

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/kit.h"

namespace velmora {

inline constexpr std::string_view kIfCorrectPrompt = "Enter data and/or press ENTER if correct ";

// Every input window is black on light grey with a double frame, and fixed in place.
// The mouse stays hidden while it is open.
void OpenInputWindow(ui::Kit& kit, int16_t handle, int16_t row1, int16_t col1, int16_t row2,
                     int16_t col2, int16_t titleFore, int16_t modal, std::string_view title);
void CloseInputWindow(ui::Kit& kit, int16_t handle);

// Window coordinates.
void PrintAt(ui::Kit& kit, int16_t row, int16_t col, std::string_view text, int16_t mode = 1);

struct PlacedText {
  int16_t row, col;
  std::string_view text;
  int16_t mode = 1;
};
void PrintAll(ui::Kit& kit, std::span<const PlacedText> texts);

// Blanks width cells from blankCol, then prints text at textCol, so that nothing of a
// shorter or longer old value is left around the new one.
void Overwrite(ui::Kit& kit, int16_t row, int16_t blankCol, int16_t width, int16_t textCol,
               std::string_view text, int16_t mode = 1);

// Screen coordinates, as PaintAttribute takes them.
struct ScreenArea {
  int16_t row1, col1, row2, col2;
};

// Paints the window area plain (black on light grey) again, then the selected cells
// light grey on black.
void PaintHighlight(ui::Kit& kit, ScreenArea window, ScreenArea selected);

}  // namespace velmora
