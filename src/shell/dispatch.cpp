#include <array>

#include "cli/plan_saving.h"
#include "engine/calculation.h"
#include "entry/age_data_screen.h"
#include "entry/benefit_base_screen.h"
#include "entry/income_tax_screen.h"
#include "entry/interest_rates_screen.h"
#include "instructions/instruction_pages.h"
#include "print/print_report.h"
#include "print/printer_error.h"
#include "results/comparison_table.h"
#include "results/figure_range.h"
#include "results/results_summary.h"
#include "shell/error_trap.h"
#include "shell/exit_screen.h"
#include "shell/file_actions.h"
#include "shell/startup.h"
#include "views/odds_screen.h"
#include "views/start_age_grid_screen.h"

namespace velmora {
namespace {

struct Action {
  int16_t menu, item;
  void (*run)(Session&);
};

// The instruction pages need nothing but the kit and the rules they explain.
template <void (*Page)(ui::Kit&, RuleSet)>
void ShowPage(Session& s) {
  Page(s.kit, s.plan.inputs.rules);
}

// Both results commands calculate anew, so they always show the inputs of the moment.
void ShowResults(Session& s) {
  RunCalculation(s.plan);
  if (ReportFiguresOutOfRange(s)) return;
  ShowResultsSummary(s);
  ShowComparisonTable(s);
}

void PrintResults(Session& s) {
  RunCalculation(s.plan);
  if (ReportFiguresOutOfRange(s)) return;
  try {
    PrintReport(s);
  } catch (const PrintToFileChosen&) {
    PrintToFile(s);
  }
}

// The plan is kept before the exit screen can end the program.
void LeaveProgram(Session& s) {
  SavePlan(s);
  ShowExitScreen(s);
}

constexpr int16_t kFilesMenu = 1;
constexpr int16_t kDataInputMenu = 2;

// Files under current law; eXit comes last.
const std::array<Action, 5> kCurrentLawFiles{{
    {kFilesMenu, 1, OpenPlan},
    {kFilesMenu, 2, SaveAs},
    {kFilesMenu, 3, LoadStatement},
    {kFilesMenu, 4, PrintToFile},
    {kFilesMenu, 5, LeaveProgram},
}};

const std::array<Action, 17> kActions{{
    {kFilesMenu, 1, LeaveProgram},
    {kDataInputMenu, 1, AgeDataScreen},
    {kDataInputMenu, 2, BenefitBaseScreen},
    {kDataInputMenu, 3, InterestRatesScreen},
    {kDataInputMenu, 4, IncomeTaxScreen},
    {3, 1, ShowResults},
    {3, 2, PrintResults},
    {3, 3, ShowStartAgeGrid},
    {3, 4, ShowOdds},
    {4, 1, ShowPage<ShowGeneralInstructions>},
    {4, 2, ShowPage<ShowAgeDataInstructions>},
    {4, 3, ShowPage<ShowBenefitBaseInstructions>},
    {4, 4, ShowPage<ShowInterestInstructions>},
    {4, 5, ShowPage<ShowEarnedIncomeInstructions>},
    {4, 6, ShowPage<ShowTaxInstructions>},
    {4, 7, ShowPage<ShowLogicEquations>},
    {5, 1, ShowPage<ShowOnlineHelp>},
}};

template <size_t N>
const Action* FindAction(const std::array<Action, N>& actions, int16_t menu, int16_t item) {
  for (const Action& action : actions)
    if (action.menu == menu && action.item == item) return &action;
  return nullptr;
}

const Action* ActionOf(const Session& s, int16_t menu, int16_t item) {
  if (menu == kFilesMenu && IsCurrentLaw(s.plan.inputs.rules))
    return FindAction(kCurrentLawFiles, menu, item);
  return FindAction(kActions, menu, item);
}

}  // namespace

void DispatchMenuChoice(Session& s) {
  const int16_t menu = s.kit.PollMenu(0);
  const int16_t item = s.kit.PollMenu(1);
  const Action* action = ActionOf(s, menu, item);
  if (!action) return;
  try {
    action->run(s);
  } catch (const PrintAbandoned&) {
    // The trap has already brought the main screen back.
  }
  if (menu != kDataInputMenu) return;
  RedoRecordBenefits(s);
  SavePlan(s);
}

}  // namespace velmora
