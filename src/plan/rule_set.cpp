#include "plan/rule_set.h"

#include "plan/plan.h"

namespace velmora {

void UseRuleSet(Plan& plan, RuleSet rules) {
  plan.inputs.rules = rules;
  plan.inputs.currentYear = rules == RuleSet::k2026 ? 2026 : 1994;
}

}  // namespace velmora
