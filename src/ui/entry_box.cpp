#include "ui/entry_box.h"

namespace velmora::ui {
namespace {

std::string ReadBox(Kit& kit, int16_t topRow, int16_t bottomRow, int16_t rightColumn,
                    std::string_view text, int16_t textCol) {
  kit.OpenWindow(2, topRow, 12, bottomRow, rightColumn, 0, 7, 0, 7, 15, 0, 0, 0, -1, 2, "");
  kit.LocateInWindow(1, textCol);
  kit.PrintInWindow(1, text);
  kit.AddEditField(1, "", 2, 23, 0, 7, 25, 24);
  kit.RunDialog(0, 1);
  std::string typed = kit.ReadEditField(1);
  kit.RemoveEditField(1);
  kit.ClearWindow();
  kit.CloseWindow(2);
  return typed;
}

}  // namespace

std::string ReadEntryText(Kit& kit, int16_t topRow, int16_t bottomRow, int16_t rightColumn,
                          std::string_view prompt) {
  return ReadBox(kit, topRow, bottomRow, rightColumn, prompt, 5);
}

// A caption is longer than the prompt, so it starts nearer the frame.
std::string ReadNamedEntry(Kit& kit, int16_t topRow, int16_t bottomRow, int16_t rightColumn,
                           std::string_view caption) {
  return ReadBox(kit, topRow, bottomRow, rightColumn, caption, 2);
}

}  // namespace velmora::ui
