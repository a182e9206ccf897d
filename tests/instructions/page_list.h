#pragma once
// Every instruction page with the procedure that shows it, for the table tests.

#include <cstddef>
#include <vector>

#include "instructions/instruction_pages.h"

namespace velmora {

struct NamedPage {
  const char* name;
  const InstructionPage* page;
  void (*show)(ui::Kit&);
  size_t screens;
};

inline const std::vector<NamedPage>& AllPages() {
  static const std::vector<NamedPage> pages = {
      {"General", &kGeneralInstructions, ShowGeneralInstructions, 7},
      {"AgeData", &kAgeDataInstructions, ShowAgeDataInstructions, 2},
      {"SocSecBasePmts", &kBenefitBaseInstructions, ShowBenefitBaseInstructions, 3},
      {"InterestRate", &kInterestInstructions, ShowInterestInstructions, 8},
      {"EarnedIncome", &kEarnedIncomeInstructions, ShowEarnedIncomeInstructions, 1},
      {"TaxInformation", &kTaxInstructions, ShowTaxInstructions, 1},
      {"LogicEquations", &kLogicEquations, ShowLogicEquations, 2},
      {"OnlineHelp", &kOnlineHelp, ShowOnlineHelp, 1},
  };
  return pages;
}

}  // namespace velmora
