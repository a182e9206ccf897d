#include <vector>

#include "instructions/current_law_page.h"
#include "instructions/instruction_pages.h"
#include "ui/kit.h"

namespace velmora {
namespace {

// The row of the main screen's status line, which ends in column 77: in the shadow of a
// box whose frame reaches row 23 and ends in column 76, where the shadow would show its
// last letter beside the bottom-right corner.
constexpr int16_t kStatusRow = 23;

// Under current law a page stands over the status line's row left blank, in its own
// colours, and the line comes back when the page ends.
void ShowOverBlankStatusRow(ui::Kit& kit, const InstructionPage& page) {
  const auto& cells = kit.screen().cells;
  const auto from = cells.begin() + (kStatusRow - 1) * ui::kScreenCols;
  const std::vector<ui::Cell> kept(from, from + ui::kScreenCols);
  std::vector<ui::Cell> blank = kept;
  for (ui::Cell& cell : blank) cell.ch = ' ';
  kit.PutCells(kStatusRow, 1, blank);
  ShowInstructionPage(kit, page);
  kit.PutCells(kStatusRow, 1, kept);
}

// A page of current law shows the figures of the plan's own year.
void ShowUnderRules(ui::Kit& kit, RuleSet rules, const InstructionPage& of1994,
                    const InstructionPage& ofCurrentLaw) {
  const RuleSetData& data = RuleSetDataOf(rules);
  if (!data.currentBenefitLaw) {
    ShowInstructionPage(kit, of1994);
    return;
  }
  const FilledPage filled(ofCurrentLaw, data);
  ShowOverBlankStatusRow(kit, filled.page());
}

}  // namespace

void ShowGeneralInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kGeneralInstructions, kGeneralInstructionsCurrentLaw);
}

void ShowAgeDataInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kAgeDataInstructions, kAgeDataInstructionsCurrentLaw);
}

void ShowBenefitBaseInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kBenefitBaseInstructions, kBenefitBaseInstructionsCurrentLaw);
}

// The interest page states no rule, so it reads the same under all.
void ShowInterestInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kInterestInstructions, kInterestInstructions);
}

void ShowEarnedIncomeInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kEarnedIncomeInstructions, kEarnedIncomeInstructionsCurrentLaw);
}

void ShowTaxInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kTaxInstructions, kTaxInstructionsCurrentLaw);
}

void ShowLogicEquations(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kLogicEquations, kLogicEquationsCurrentLaw);
}

void ShowOnlineHelp(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kOnlineHelp, kOnlineHelpCurrentLaw);
}

}  // namespace velmora
