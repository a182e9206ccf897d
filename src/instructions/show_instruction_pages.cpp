/*
 * Connects each menu item to its page. All but the interest item hand both wordings to one helper,
 * which looks up the plan's rule set and shows either the older page as it stands or the
 * current-law page with its figures filled in.
 */
#include "instructions/current_law_page.h"
#include "instructions/instruction_pages.h"

namespace velmora {
namespace {

// A page of current law shows the figures of the plan's own year.
void ShowUnderRules(ui::Kit& kit, RuleSet rules, const InstructionPage& of1994,
                    const InstructionPage& ofCurrentLaw) {
  const RuleSetData& data = RuleSetDataOf(rules);
  // The older texts carry their figures already, and FilledPage accepts only rule sets of current
  // law, so this case has to leave before one is built.
  if (!data.currentBenefitLaw) {
    ShowInstructionPage(kit, of1994);
    return;
  }
  // The filled page owns the strings its boxes point to, so it must be a named object that lives
  // until the last box is closed.
  const FilledPage filled(ofCurrentLaw, data);
  ShowInstructionPage(kit, filled.page());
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
void ShowInterestInstructions(ui::Kit& kit, RuleSet) {
  ShowInstructionPage(kit, kInterestInstructions);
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
