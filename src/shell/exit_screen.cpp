#include "shell/exit_screen.h"

#include <string>

#include "session/main_screen.h"
#include "shell/error_trap.h"
#include "text/quoted_text.h"

namespace velmora {

namespace {

constexpr const char* kStayButton = "Return to Main Menu";

// What the box says of the law its figures follow and, under current law, of the plan's
// file; where leaving takes the user. Under current law the box starts on staying, so
// that a run of Enters from the main menu does not leave.
struct ExitWords {
  std::string about;
  const char* exitButton;
  const char* leaving;
  bool startsOnStay;
};

std::string SavedWords(const Session& s) {
  if (s.saveFile && s.planSaved)
    return "Your plan is saved in " + text::EscapedText(*s.saveFile) + ".";
  return "Your plan is not saved.";
}

ExitWords WordsFor(const Session& s) {
  const PlanInputs& in = s.plan.inputs;
  if (!IsCurrentLaw(in.rules))
    return {
        "Updated versions are issued in November of each year when the next year Social "
        "Security and tax data is available.",
        "Exit to DOS", "Exiting to DOS", false};
  const std::string year = std::to_string(in.currentYear);
  return {"The figures follow the Social Security rules and the federal income tax of " + year +
              ". Other years' rules are chosen with --rules.| |" + SavedWords(s),
          "Exit Velmora", "Exiting Velmora", true};
}

// 1 to leave, 2 to stay, 0 for Esc, whichever order the buttons stand in.
int16_t AskToLeave(ui::Kit& kit, const ExitWords& words) {
  const std::string text = std::string(19, ' ') + "VELMORA" + "| |" + words.about + "| |" +
                           std::string(16, ' ') + "Press Tab to Select and then press Enter";
  if (!words.startsOnStay)
    return kit.AlertBox(3, text, 4, 5, 18, 75, words.exitButton, kStayButton, "");
  constexpr int16_t kSwapped[] = {0, 2, 1};
  return kSwapped[kit.AlertBox(3, text, 4, 5, 18, 75, kStayButton, words.exitButton, "")];
}

}  // namespace

void ShowExitScreen(Session& s) {
  ui::Kit& kit = s.kit;
  const ExitWords words = WordsFor(s);
  switch (AskToLeave(kit, words)) {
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
