#pragma once
// Every instruction page under every rule set, with the procedure that shows it, for the
// table tests. The pages of current law stand with the figures of their year filled in.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "instructions/current_law_page.h"
#include "instructions/instruction_pages.h"

namespace velmora {

struct NamedPage {
  std::string name;
  const InstructionPage* page;  // the page that show gives under rules
  void (*show)(ui::Kit&, RuleSet);
  size_t screens;
  RuleSet rules;
};

// One page as every rule set shows it: the interest page, which states no rule, is the
// same page under all of them.
struct PageKind {
  const char* name;
  const InstructionPage* of1994;
  const InstructionPage* ofCurrentLaw;
  void (*show)(ui::Kit&, RuleSet);
  size_t screens;
};

inline const std::vector<PageKind>& AllPageKinds() {
  static const std::vector<PageKind> kinds = {
      {"General", &kGeneralInstructions, &kGeneralInstructionsCurrentLaw, ShowGeneralInstructions,
       7},
      {"AgeData", &kAgeDataInstructions, &kAgeDataInstructionsCurrentLaw, ShowAgeDataInstructions,
       2},
      {"SocSecBasePmts", &kBenefitBaseInstructions, &kBenefitBaseInstructionsCurrentLaw,
       ShowBenefitBaseInstructions, 3},
      {"InterestRate", &kInterestInstructions, &kInterestInstructions, ShowInterestInstructions, 8},
      {"EarnedIncome", &kEarnedIncomeInstructions, &kEarnedIncomeInstructionsCurrentLaw,
       ShowEarnedIncomeInstructions, 1},
      {"TaxInformation", &kTaxInstructions, &kTaxInstructionsCurrentLaw, ShowTaxInstructions, 1},
      {"LogicEquations", &kLogicEquations, &kLogicEquationsCurrentLaw, ShowLogicEquations, 2},
      {"OnlineHelp", &kOnlineHelp, &kOnlineHelpCurrentLaw, ShowOnlineHelp, 1},
  };
  return kinds;
}

// The pages rule set by rule set, each group in the order of AllPageKinds: 1994 first,
// then every year of current law, named with its year ("General2027").
inline const std::vector<NamedPage>& AllPages() {
  static std::deque<FilledPage> filled;
  static const std::vector<NamedPage> pages = [] {
    std::vector<NamedPage> all;
    for (const RuleSetData& rules : AllRuleSets()) {
      const bool currentLaw = rules.currentBenefitLaw != nullptr;
      for (const PageKind& kind : AllPageKinds()) {
        const InstructionPage* page = kind.of1994;
        if (currentLaw && kind.ofCurrentLaw != kind.of1994)
          page = &filled.emplace_back(*kind.ofCurrentLaw, rules).page();
        all.push_back({kind.name + std::string(currentLaw ? rules.name : ""), page, kind.show,
                       kind.screens, rules.rules});
      }
    }
    return all;
  }();
  return pages;
}

// The page of that name in AllPages.
inline const InstructionPage* PageNamed(const std::string& name) {
  for (const NamedPage& p : AllPages()) {
    if (p.name == name) return p.page;
  }
  return nullptr;
}

}  // namespace velmora
