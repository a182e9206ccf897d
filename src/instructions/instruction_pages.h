#pragma once
// The pages of the Instructions and Help! menus, and the procedures that show them.

#include "instructions/instruction_page.h"
#include "plan/rule_set.h"

namespace velmora {

// Instructions menu.
extern const InstructionPage kGeneralInstructions;       // "General"
extern const InstructionPage kAgeDataInstructions;       // "Age Data"
extern const InstructionPage kBenefitBaseInstructions;   // "Soc Sec Base Pmts"
extern const InstructionPage kInterestInstructions;      // "Interest Rate"
extern const InstructionPage kEarnedIncomeInstructions;  // "Earned Income"
extern const InstructionPage kTaxInstructions;           // "Tax Information"
extern const InstructionPage kLogicEquations;            // "Logic / Equations"
// The same pages under the rules of current law, where a page states rules or figures;
// their texts name the figures of a year, which FilledPage fills in.
extern const InstructionPage kGeneralInstructionsCurrentLaw;
extern const InstructionPage kAgeDataInstructionsCurrentLaw;
extern const InstructionPage kBenefitBaseInstructionsCurrentLaw;
extern const InstructionPage kEarnedIncomeInstructionsCurrentLaw;
extern const InstructionPage kTaxInstructionsCurrentLaw;
extern const InstructionPage kLogicEquationsCurrentLaw;
// Help! menu.
extern const InstructionPage kOnlineHelp;  // "On-line Help"
extern const InstructionPage kOnlineHelpCurrentLaw;

// Each shows its page in the version of the plan's rules.
void ShowGeneralInstructions(ui::Kit& kit, RuleSet rules);
void ShowAgeDataInstructions(ui::Kit& kit, RuleSet rules);
void ShowBenefitBaseInstructions(ui::Kit& kit, RuleSet rules);
void ShowInterestInstructions(ui::Kit& kit, RuleSet rules);
void ShowEarnedIncomeInstructions(ui::Kit& kit, RuleSet rules);
void ShowTaxInstructions(ui::Kit& kit, RuleSet rules);
void ShowLogicEquations(ui::Kit& kit, RuleSet rules);
void ShowOnlineHelp(ui::Kit& kit, RuleSet rules);

}  // namespace velmora
