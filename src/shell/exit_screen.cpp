#include "shell/exit_screen.h"

#include <string>

#include "session/main_screen.h"
#include "shell/error_trap.h"

namespace velmora {

void ShowExitScreen(Session& s) {
  ui::Kit& kit = s.kit;
  const std::string text = std::string(19, ' ') + "VELMORA" + "| |" +
                           "Updated versions are issued in November of each year when the next "
                           "year Social Security and tax data is available." +
                           "| |" + std::string(16, ' ') +
                           "Press Tab to Select and then press Enter";
  switch (kit.AlertBox(3, text, 4, 5, 18, 75, "Exit to DOS", "Return to Main Menu", "")) {
    case 1:
      // The closed box leaves black on light grey set.
      kit.ClearScreen();
      kit.LocateCursor(10, 14);
      kit.PrintText("Thank you for using the Velmora", true);
      kit.Pause(1000);
      kit.LocateCursor(20, 5);
      kit.PrintText("Exiting to DOS", true);
      kit.Present();
      throw ProgramExit{0};
    case 2:
      kit.ShowMouse();
      RedrawMainScreen(s);
      return;
    default:
      return;
  }
}

}  // namespace velmora
