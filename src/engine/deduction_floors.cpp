#include "engine/deduction_floors.h"

#include <algorithm>

#include "engine/calculation.h"
#include "engine/filing.h"
#include "plan/tax_law.h"

namespace velmora {
namespace {

// The standard deduction of the taxed year of the age for the filing of that year, with
// the extra amount for each person filing who is of the older age by then.
float FloorAt(const Filings& filings, int age) {
  const Filing filing = filings.At(age);
  return static_cast<float>(filing.figures->standardDeduction +
                            filing.olderPersons * filing.figures->extraDeduction);
}

}  // namespace

void ApplyDeductionFloors(Plan& plan) {
  const TaxLaw& law = TaxLawOf(plan);
  const PlanInputs& in = plan.inputs;
  const Filings filings(law, in);
  for (int age = FirstTableAge(in); age <= LastTaxedAge(law, in); ++age) {
    float& deduction = plan.tables.deduction[age];
    deduction = std::max(deduction, FloorAt(filings, age));
  }
}

EnteredDeductions EnteredDeductionsOf(const Plan& plan) {
  const TaxLaw& law = TaxLawOf(plan);
  const PlanInputs& in = plan.inputs;
  const Filings filings(law, in);
  EnteredDeductions entered{plan.tables.deduction, true};
  for (int age = FirstTableAge(in); age <= LastTaxedAge(law, in); ++age) {
    const float floor = FloorAt(filings, age);
    const float deduction = plan.tables.deduction[age];
    if (deduction < floor) return {plan.tables.deduction, false};
    if (deduction == floor) entered.amounts[age] = 0;
  }
  return entered;
}

void SetLivesAndFloors(Plan& plan, const EnteredDeductions& entered, int16_t lifeExpectancy,
                       int16_t spouseLifeExpectancy) {
  plan.inputs.lifeExpectancy = lifeExpectancy;
  plan.inputs.spouseLifeExpectancy = spouseLifeExpectancy;
  plan.tables.deduction = entered.amounts;
  if (entered.floored) ApplyDeductionFloors(plan);
}

}  // namespace velmora
