#include "plan/rule_set.h"

#include <array>

#include "plan/benefit_law.h"
#include "plan/benefit_law_1994.h"
#include "plan/plan.h"
#include "plan/tax_law.h"

namespace velmora {

std::span<const RuleSetData> AllRuleSets() {
  static const std::array<RuleSetData, 3> kRuleSets = {{
      {RuleSet::k1994, "1994", BenefitLawOf1994().currentYear, BenefitLawOf1994().firstClaimAge,
       nullptr, &TaxLawOf1994()},
      {RuleSet::k2026, "2026", BenefitLawOf2026().currentYear, BenefitLawOf2026().firstClaimAge,
       &BenefitLawOf2026(), &TaxLawOf2026()},
      {RuleSet::k2027, "2027", BenefitLawOf2027().currentYear, BenefitLawOf2027().firstClaimAge,
       &BenefitLawOf2027(), &TaxLawOf2027()},
  }};
  return kRuleSets;
}

const RuleSetData& RuleSetDataOf(RuleSet rules) {
  for (const RuleSetData& data : AllRuleSets()) {
    if (data.rules == rules) return data;
  }
  return AllRuleSets().front();
}

const RuleSetData& NewestRuleSet() {
  const RuleSetData* newest = &AllRuleSets().front();
  for (const RuleSetData& data : AllRuleSets()) {
    if (data.currentBenefitLaw != nullptr && data.currentYear > newest->currentYear) newest = &data;
  }
  return *newest;
}

void UseRuleSet(Plan& plan, RuleSet rules) {
  plan.inputs.rules = rules;
  plan.inputs.currentYear = RuleSetDataOf(rules).currentYear;
}

}  // namespace velmora
