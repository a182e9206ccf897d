#include "engine/calculation.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/benefit_rules.h"
#include "engine/benefit_streams.h"
#include "engine/comparison.h"
#include "engine/income_tax.h"

namespace velmora {
namespace {

// Only the tables that the streams and the taxes fill at some ages need clearing; the
// comparison writes its own tables at every computed age.
void ClearSparseTables(AgeTables& t) {
  for (AgeTable* table : {&t.baseBenefit, &t.optionBenefit, &t.baseSpouseBenefit,
                          &t.optionSpouseBenefit, &t.baseTax, &t.optionTax}) {
    std::fill(table->begin() + kFirstComputedAge, table->begin() + kLastComputedAge + 1, 0.0f);
  }
}

}  // namespace

void RunCalculation(Plan& plan) {
  plan.inputs.breakevenAge = 0;
  ClearSparseTables(plan.tables);
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
  BuildBenefitStreams(plan);
  ComputeIncomeTaxes(plan);
  CompareCases(plan);
}

int16_t LastTableAge(const PlanInputs& inputs) {
  const int spouseLastAge = inputs.ageDifference + inputs.spouseLifeExpectancy;
  return static_cast<int16_t>(
      std::min(std::max<int>(inputs.lifeExpectancy, spouseLastAge), kLastComputedAge));
}

}  // namespace velmora
