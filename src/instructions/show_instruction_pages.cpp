#include "instructions/instruction_pages.h"

namespace velmora {

void ShowGeneralInstructions(ui::Kit& kit) {
  ShowInstructionPage(kit, kGeneralInstructions);
}

void ShowAgeDataInstructions(ui::Kit& kit) {
  ShowInstructionPage(kit, kAgeDataInstructions);
}

void ShowBenefitBaseInstructions(ui::Kit& kit) {
  ShowInstructionPage(kit, kBenefitBaseInstructions);
}

void ShowInterestInstructions(ui::Kit& kit) {
  ShowInstructionPage(kit, kInterestInstructions);
}

void ShowEarnedIncomeInstructions(ui::Kit& kit) {
  ShowInstructionPage(kit, kEarnedIncomeInstructions);
}

void ShowTaxInstructions(ui::Kit& kit) {
  ShowInstructionPage(kit, kTaxInstructions);
}

void ShowLogicEquations(ui::Kit& kit) {
  ShowInstructionPage(kit, kLogicEquations);
}

void ShowOnlineHelp(ui::Kit& kit) {
  ShowInstructionPage(kit, kOnlineHelp);
}

}  // namespace velmora
