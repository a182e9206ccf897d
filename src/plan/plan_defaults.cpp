#include "plan/plan.h"

namespace velmora {

void SetDefaultInputs(Plan& plan) {
  PlanInputs& in = plan.inputs;
  in.currentAge = 62;
  in.retirementAge = 65;
  in.lifeExpectancy = 85;
  in.monthlyBenefit = 1000;
  in.interestRate = 3.0f;
  in.inflationRate = 3.0f;
  in.colaRate = 3.0f;
}

Plan StartUpPlan() {
  Plan plan;
  SetDefaultInputs(plan);
  UseRuleSet(plan, RuleSet::k1994);
  return plan;
}

}  // namespace velmora
