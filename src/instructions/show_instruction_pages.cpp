#include "instructions/instruction_pages.h"

namespace velmora {
namespace {

void ShowUnderRules(ui::Kit& kit, RuleSet rules, const InstructionPage& of1994,
                    const InstructionPage& of2026) {
  ShowInstructionPage(kit, rules == RuleSet::k2026 ? of2026 : of1994);
}

}  // namespace

void ShowGeneralInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kGeneralInstructions, kGeneralInstructions2026);
}

void ShowAgeDataInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kAgeDataInstructions, kAgeDataInstructions2026);
}

void ShowBenefitBaseInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kBenefitBaseInstructions, kBenefitBaseInstructions2026);
}

// The interest page and the help page state no rule, so they read the same under both.
void ShowInterestInstructions(ui::Kit& kit, RuleSet) {
  ShowInstructionPage(kit, kInterestInstructions);
}

void ShowEarnedIncomeInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kEarnedIncomeInstructions, kEarnedIncomeInstructions2026);
}

void ShowTaxInstructions(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kTaxInstructions, kTaxInstructions2026);
}

void ShowLogicEquations(ui::Kit& kit, RuleSet rules) {
  ShowUnderRules(kit, rules, kLogicEquations, kLogicEquations2026);
}

void ShowOnlineHelp(ui::Kit& kit, RuleSet) {
  ShowInstructionPage(kit, kOnlineHelp);
}

}  // namespace velmora
