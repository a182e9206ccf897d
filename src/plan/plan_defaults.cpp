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
  TaxYearConstants& t = plan.tax;
  t.earningsExempt65to69 = 11160;
  t.earningsExemptUnder65 = 8040;
  t.personalExemption = 2450;
  t.standardDeductionSingle = 3800;
  t.standardDeductionJoint = 6350;
  t.extraDeductionSingle = 950;
  t.extraDeductionJoint = 750;
  t.baseAmountSingle = 25000;
  t.adjustedBaseAmountSingle = 34000;
  t.baseAmountJoint = 32000;
  t.adjustedBaseAmountJoint = 44000;
  t.bracketTopSingle = {22750, 55100, 115000, 250000};
  t.bracketTopJoint = {38000, 91850, 140000, 250000};
  t.bracketBaseTaxSingle = {3412, 12471, 31040, 79640};
  t.bracketBaseTaxJoint = {5700, 20778, 35705, 75305};
  t.bracketRate = {0.15f, 0.28f, 0.31f, 0.36f, 0.396f};
  plan.inputs.currentYear = 1994;
}

Plan StartUpPlan() {
  Plan plan;
  SetDefaultInputs(plan);
  SetTaxYearConstants(plan);
  return plan;
}

}  // namespace velmora
