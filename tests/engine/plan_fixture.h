#pragma once
// Plans for the engine tests: the start-up plan, changed only where a test says so.

#include <cstdint>

#include "plan/plan.h"
#include "plan/rule_set.h"

namespace velmora {

inline void MarrySpouse(Plan& plan, int16_t spouseAge, int16_t spouseRetirementAge,
                        int16_t spouseLifeExpectancy) {
  PlanInputs& in = plan.inputs;
  in.spouseAge = spouseAge;
  in.spouseRetirementAge = spouseRetirementAge;
  in.spouseLifeExpectancy = spouseLifeExpectancy;
  in.ageDifference = static_cast<int16_t>(in.currentAge - spouseAge);
}

// The worker of 62 who starts at 62 and lives to 85, with the spouse of 60 who starts at
// 62 and lives to 90 when married.
inline Plan EarlyStartPlan(bool married) {
  Plan plan = StartUpPlan();
  plan.inputs.retirementAge = 62;
  if (married) MarrySpouse(plan, 60, 62, 90);
  return plan;
}

// The start-up plan under a rule set of current law with every rate at 0, so that every
// yearly amount is twelve times its monthly figure: a worker of 62 (full retirement age
// 67) who starts at 62 and lives to 85.
inline Plan CurrentLawPlan(RuleSet rules) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, rules);
  plan.inputs.retirementAge = 62;
  plan.inputs.interestRate = 0;
  plan.inputs.inflationRate = 0;
  plan.inputs.colaRate = 0;
  return plan;
}

// That plan in 2026: the worker was born in 1964.
inline Plan Plan2026() {
  return CurrentLawPlan(RuleSet::k2026);
}

}  // namespace velmora
