#include <algorithm>

#include "entry/income_tax_screen.h"

namespace velmora {
namespace {

// The standard deduction of the year in which the worker has the given age, with the
// extra amount for each partner who is 65 or over by then.
float DeductionFloor(const PlanInputs& in, const TaxYearConstants& tax, int age) {
  const auto extra = [](bool applies, float amount) { return applies ? double{amount} : 0.0; };
  if (in.spouseAge <= 0)
    return static_cast<float>(tax.standardDeductionSingle +
                              extra(age >= 65, tax.extraDeductionSingle));
  const int spouseAgeThen = age - in.ageDifference;
  return static_cast<float>(tax.standardDeductionJoint + extra(age >= 65, tax.extraDeductionJoint) +
                            extra(spouseAgeThen >= 65, tax.extraDeductionJoint));
}

}  // namespace

void ApplyDeductionFloors(Plan& plan) {
  for (int age = 62; age <= plan.inputs.lifeExpectancy; ++age) {
    float& deduction = plan.tables.deduction[age];
    deduction = std::max(deduction, DeductionFloor(plan.inputs, plan.tax, age));
  }
}

}  // namespace velmora
