#include "engine/deduction_floors.h"

#include <algorithm>

#include "engine/calculation.h"
#include "engine/filing.h"
#include "plan/tax_law.h"

namespace velmora {

// The standard deduction of each taxed year for the filing of that year, with the extra
// amount for each person filing who is of the older age by then.
void ApplyDeductionFloors(Plan& plan) {
  const TaxLaw& law = TaxLawOf(plan);
  const PlanInputs& in = plan.inputs;
  const int lastAge = LastTaxedAge(law, in);
  const Filings filings(law, in);
  for (int age = FirstTableAge(in); age <= lastAge; ++age) {
    const Filing filing = filings.At(age);
    const float floor = static_cast<float>(filing.figures->standardDeduction +
                                           filing.olderPersons * filing.figures->extraDeduction);
    float& deduction = plan.tables.deduction[age];
    deduction = std::max(deduction, floor);
  }
}

}  // namespace velmora
