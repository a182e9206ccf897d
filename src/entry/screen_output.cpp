#include "entry/screen_output.h"

#include <string>

namespace velmora {
namespace {

constexpr int16_t kPlainAttribute = 0 + 16 * 7;
constexpr int16_t kHighlightAttribute = 7 + 16 * 0;

void Paint(ui::Kit& kit, ScreenArea a, int16_t attribute) {
  kit.PaintAttribute(a.row1, a.col1, a.row2, a.col2, attribute);
}

}  // namespace

void OpenInputWindow(ui::Kit& kit, int16_t handle, int16_t row1, int16_t col1, int16_t row2,
                     int16_t col2, int16_t titleFore, int16_t modal, std::string_view title) {
  kit.HideMouse();
  kit.OpenWindow(handle, row1, col1, row2, col2, 0, 7, 0, 7, titleFore, 0, 0, 0, modal, 2, title);
}

void CloseInputWindow(ui::Kit& kit, int16_t handle) {
  kit.CloseWindow(handle);
  kit.ShowMouse();
}

void PrintAt(ui::Kit& kit, int16_t row, int16_t col, std::string_view text, int16_t mode) {
  kit.LocateInWindow(row, col);
  kit.PrintInWindow(mode, text);
}

void PrintAll(ui::Kit& kit, std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) PrintAt(kit, t.row, t.col, t.text, t.mode);
}

void Overwrite(ui::Kit& kit, int16_t row, int16_t blankCol, int16_t width, int16_t textCol,
               std::string_view text, int16_t mode) {
  PrintAt(kit, row, blankCol, std::string(static_cast<size_t>(width), ' '));
  PrintAt(kit, row, textCol, text, mode);
}

void PaintHighlight(ui::Kit& kit, ScreenArea window, ScreenArea selected) {
  Paint(kit, window, kPlainAttribute);
  Paint(kit, selected, kHighlightAttribute);
}

}  // namespace velmora
