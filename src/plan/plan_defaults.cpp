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

void SetTaxYearConstants(Plan& plan) {
  UseRuleSet(plan, RuleSet::k1994);
}

Plan StartUpPlan() {
  Plan plan;
  SetDefaultInputs(plan);
  SetTaxYearConstants(plan);
  return plan;
}

}  // namespace velmora
