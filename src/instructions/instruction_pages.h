#pragma once
// The pages of the Instructions and Help! menus, and the procedures that show them.

#include "instructions/instruction_page.h"

namespace velmora {

// Instructions menu.
extern const InstructionPage kGeneralInstructions;       // "General"
extern const InstructionPage kAgeDataInstructions;       // "Age Data"
extern const InstructionPage kBenefitBaseInstructions;   // "Soc Sec Base Pmts"
extern const InstructionPage kInterestInstructions;      // "Interest Rate"
extern const InstructionPage kEarnedIncomeInstructions;  // "Earned Income"
extern const InstructionPage kTaxInstructions;           // "Tax Information"
extern const InstructionPage kLogicEquations;            // "Logic / Equations"
// Help! menu.
extern const InstructionPage kOnlineHelp;  // "On-line Help"

void ShowGeneralInstructions(ui::Kit& kit);
void ShowAgeDataInstructions(ui::Kit& kit);
void ShowBenefitBaseInstructions(ui::Kit& kit);
void ShowInterestInstructions(ui::Kit& kit);
void ShowEarnedIncomeInstructions(ui::Kit& kit);
void ShowTaxInstructions(ui::Kit& kit);
void ShowLogicEquations(ui::Kit& kit);
void ShowOnlineHelp(ui::Kit& kit);

}  // namespace velmora
