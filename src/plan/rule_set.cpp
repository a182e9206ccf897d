#include "plan/rule_set.h"

#include "plan/benefit_law_1994.h"
#include "plan/benefit_law_2026.h"
#include "plan/plan.h"

namespace velmora {

void UseRuleSet(Plan& plan, RuleSet rules) {
  plan.inputs.rules = rules;
  plan.inputs.currentYear =
      rules == RuleSet::k2026 ? BenefitLawOf2026().currentYear : BenefitLawOf1994().currentYear;
}

}  // namespace velmora
