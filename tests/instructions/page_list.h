#pragma once
// Every instruction page under both rule sets, with the procedure that shows it, for the
// table tests.

#include <cstddef>
#include <vector>

#include "instructions/instruction_pages.h"

namespace velmora {

struct NamedPage {
  const char* name;
  const InstructionPage* page;  // the page that show gives under rules
  void (*show)(ui::Kit&, RuleSet);
  size_t screens;
  RuleSet rules;
};

inline const std::vector<NamedPage>& AllPages() {
  static const std::vector<NamedPage> pages = {
      {"General", &kGeneralInstructions, ShowGeneralInstructions, 7, RuleSet::k1994},
      {"AgeData", &kAgeDataInstructions, ShowAgeDataInstructions, 2, RuleSet::k1994},
      {"SocSecBasePmts", &kBenefitBaseInstructions, ShowBenefitBaseInstructions, 3, RuleSet::k1994},
      {"InterestRate", &kInterestInstructions, ShowInterestInstructions, 8, RuleSet::k1994},
      {"EarnedIncome", &kEarnedIncomeInstructions, ShowEarnedIncomeInstructions, 1, RuleSet::k1994},
      {"TaxInformation", &kTaxInstructions, ShowTaxInstructions, 1, RuleSet::k1994},
      {"LogicEquations", &kLogicEquations, ShowLogicEquations, 2, RuleSet::k1994},
      {"OnlineHelp", &kOnlineHelp, ShowOnlineHelp, 1, RuleSet::k1994},
      // Under 2026 the pages keep their screens and boxes; the interest and help pages,
      // which state no rule, are the same pages.
      {"General2026", &kGeneralInstructions2026, ShowGeneralInstructions, 7, RuleSet::k2026},
      {"AgeData2026", &kAgeDataInstructions2026, ShowAgeDataInstructions, 2, RuleSet::k2026},
      {"SocSecBasePmts2026", &kBenefitBaseInstructions2026, ShowBenefitBaseInstructions, 3,
       RuleSet::k2026},
      {"InterestRate2026", &kInterestInstructions, ShowInterestInstructions, 8, RuleSet::k2026},
      {"EarnedIncome2026", &kEarnedIncomeInstructions2026, ShowEarnedIncomeInstructions, 1,
       RuleSet::k2026},
      {"TaxInformation2026", &kTaxInstructions2026, ShowTaxInstructions, 1, RuleSet::k2026},
      {"LogicEquations2026", &kLogicEquations2026, ShowLogicEquations, 2, RuleSet::k2026},
      {"OnlineHelp2026", &kOnlineHelp, ShowOnlineHelp, 1, RuleSet::k2026},
  };
  return pages;
}

}  // namespace velmora
