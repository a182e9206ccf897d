#include "shell/startup.h"

#include <string>

#include "cli/plan_saving.h"
#include "session/main_screen.h"
#include "shell/exit_screen.h"

namespace velmora {
namespace {

// Under the rules of current law the title names their year, so that nobody takes its
// figures for 1994's.
std::string TitleBoxText(RuleSet rules) {
  const RuleSetData& data = RuleSetDataOf(rules);
  const std::string title =
      data.currentBenefitLaw ? "VELMORA - rules of " + std::string(data.name) : "VELMORA";
  return title + "||Use Tab key to highlight selection, then press Enter.";
}

}  // namespace

void RunVelmora(Session& s, const std::optional<Plan>& startPlan) {
  StartVelmora(s, startPlan);
  while (true) RunMainLoopOnce(s);
}

void StartVelmora(Session& s, const std::optional<Plan>& startPlan) {
  ui::Kit& kit = s.kit;
  kit.InitMenus();
  kit.InitWindows();
  kit.ShowMouse();
  kit.SetColor(7, 0);
  kit.ClearScreen();
  // The plan comes first, so that an exit from the title box speaks of its rules.
  SetDefaultInputs(s.plan);
  SetTaxYearConstants(s.plan);
  if (startPlan) s.plan = *startPlan;
  const int16_t choice = kit.AlertBox(4, TitleBoxText(s.plan.inputs.rules), 13, 6, 20, 74, "Color",
                                      "Monochrome", "Exit");
  if (choice == 1) s.colorMode = -1;
  if (choice == 3) ShowExitScreen(s);
  s.keepPlan = SavePlan;
  RedrawMainScreen(s);
}

void RunMainLoopOnce(Session& s) {
  s.kit.ProcessMenuEvent();
  s.kit.ReadMenuKey();
  while (s.kit.PollMenu(2) == -1) DispatchMenuChoice(s);
}

}  // namespace velmora
