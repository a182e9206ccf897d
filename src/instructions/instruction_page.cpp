#include "instructions/instruction_page.h"

#include "ui/kit.h"

namespace velmora {

void ShowInstructionPage(ui::Kit& kit, const InstructionPage& page) {
  for (const InstructionScreen& s : page.screens) {
    // Whichever way the box was closed, even Esc, the next screen follows.
    kit.AlertBox(s.mode, s.text, s.row1, s.col1, s.row2, s.col2, kContinueLabel, "", "");
  }
  if (page.showsMouseAtEnd) kit.ShowMouse();
}

}  // namespace velmora
