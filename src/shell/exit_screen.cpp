#include "shell/exit_screen.h"

#include <string>

#include "session/main_screen.h"
#include "shell/error_trap.h"

namespace velmora {

namespace {

// What the box says of the law its figures follow, and where leaving takes the user.
struct ExitWords {
  std::string about;
  const char* exitButton;
  const char* leaving;
};

ExitWords WordsFor(const PlanInputs& in) {
  if (!IsCurrentLaw(in.rules))
    return {
        "Updated versions are issued in November of each year when the next year Social "
        "Security and tax data is available.",
        "Exit to DOS", "Exiting to DOS"};
  const std::string year = std::to_string(in.currentYear);
  return {"The figures follow the Social Security rules and the federal income tax of " + year +
              ". Other years' rules are chosen with --rules.",
          "Exit Velmora", "Exiting Velmora"};
}

}  // namespace

void ShowExitScreen(Session& s) {
  ui::Kit& kit = s.kit;
  const ExitWords words = WordsFor(s.plan.inputs);
  const std::string text = std::string(19, ' ') + "VELMORA" + "| |" + words.about + "| |" +
                           std::string(16, ' ') + "Press Tab to Select and then press Enter";
  switch (kit.AlertBox(3, text, 4, 5, 18, 75, words.exitButton, "Return to Main Menu", "")) {
    case 1:
      // The closed box leaves black on light grey set.
      kit.ClearScreen();
      kit.LocateCursor(10, 14);
      kit.PrintText("Thank you for using the Velmora", true);
      kit.Pause(1000);
      kit.LocateCursor(20, 5);
      kit.PrintText(words.leaving, true);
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
