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
  PrintReport(s);
}

// The plan is kept before the exit screen can end the program.
void LeaveProgram(Session& s) {
  SavePlan(s);
  ShowExitScreen(s);
}

constexpr int16_t kDataInputMenu = 2;

const std::array<Action, 17> kActions{{
    {1, 1, LeaveProgram},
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

}  // namespace

void DispatchMenuChoice(Session& s) {
  const int16_t menu = s.kit.PollMenu(0);
  const int16_t item = s.kit.PollMenu(1);
  for (const Action& action : kActions) {
    if (action.menu != menu || action.item != item) continue;
    try {
      action.run(s);
    } catch (const PrintAbandoned&) {
      // The trap has already brought the main screen back.
    }
    if (menu != kDataInputMenu) return;
    RedoRecordBenefits(s);
    SavePlan(s);
    return;
  }
}

}  // namespace velmora
