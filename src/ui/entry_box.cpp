#include "ui/entry_box.h"

namespace velmora::ui {

std::string ReadEntryText(Kit& kit, int16_t topRow, int16_t bottomRow, int16_t rightColumn,
                          std::string_view prompt) {
  kit.OpenWindow(2, topRow, 12, bottomRow, rightColumn, 0, 7, 0, 7, 15, 0, 0, 0, -1, 2, "");
  kit.LocateInWindow(1, 5);
  kit.PrintInWindow(1, prompt);
  kit.AddEditField(1, "", 2, 23, 0, 7, 25, 24);
  kit.RunDialog(0, 1);
  std::string text = kit.ReadEditField(1);
  kit.RemoveEditField(1);
  kit.ClearWindow();
  kit.CloseWindow(2);
  return text;
}

}  // namespace velmora::ui
