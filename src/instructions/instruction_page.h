#pragma once
// An instruction page: a fixed series of message boxes that the user reads one after the
// other, each closed by its single button. Pages read and change no planning data.

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

namespace ui {
class Kit;
}

inline constexpr std::string_view kContinueLabel = "Press ENTER to continue.";

// One message box of a page. The box interior is rows row1 to row2 and columns col1 to
// col2 of the screen; its last two rows hold the separator and the button. The text's
// lines are split at "|" and printed in the given PrintInWindow mode.
struct InstructionScreen {
  int16_t row1;
  int16_t col1;
  int16_t row2;
  int16_t col2;
  int16_t mode;
  std::string_view text;
};

struct InstructionPage {
  std::span<const InstructionScreen> screens;
  // Every page but the on-line help gives the mouse back when it ends.
  bool showsMouseAtEnd;
};

// Shows every screen of the page in order; there is no way back and no way to skip.
void ShowInstructionPage(ui::Kit& kit, const InstructionPage& page);

}  // namespace velmora
