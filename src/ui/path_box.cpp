#include "ui/path_box.h"

namespace velmora::ui {
namespace {

constexpr int16_t kHandle = 2;
constexpr int16_t kField = 1;
constexpr int16_t kWidth = 68;
// The longest path the system takes.
constexpr int16_t kLongestPath = 4095;

}  // namespace

std::optional<std::string> ReadPath(Kit& kit, std::string_view prompt, std::string_view initial) {
  kit.OpenWindow(kHandle, 10, 6, 14, 6 + kWidth + 1, 0, 7, 0, 7, 15, 0, 0, 0, -1, 2, "");
  kit.LocateInWindow(1, 2);
  kit.PrintInWindow(-1, prompt);
  kit.LocateInWindow(5, 2);
  kit.PrintInWindow(-1, "Enter to go on, Esc to go back");
  kit.AddEditField(kField, initial, 3, 2, 15, 0, kWidth, kLongestPath);
  // Tab, Up and Down end the typing too, but there is nothing else in the box to go to.
  int16_t event = kEventNone;
  while (event != kEventEnter && event != kEventEsc && event != kEventMenuChoice) {
    kit.RunDialog(0, kField);
    event = kit.DialogEvent(0);
  }
  std::string path = kit.ReadEditField(kField);
  kit.RemoveEditField(kField);
  kit.CloseWindow(kHandle);
  if (event != kEventEnter || path.empty()) return std::nullopt;
  return path;
}

}  // namespace velmora::ui
