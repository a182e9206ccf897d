#include "engine/calculation.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/benefit_rules.h"
#include "engine/benefit_streams.h"
#include "engine/comparison.h"
#include "engine/current_benefit_rules.h"
#include "engine/current_benefit_streams.h"
#include "engine/income_tax.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

// Only the tables that the streams and the taxes fill at some ages need clearing; the
// comparison writes its own tables at every computed age. All six are cleared in one pass
// over the ages.
void ClearSparseTables(AgeTables& t, AgeSpan ages) {
  for (int age = ages.first; age <= ages.last; ++age) {
    t.baseBenefit[age] = 0;
    t.optionBenefit[age] = 0;
    t.baseSpouseBenefit[age] = 0;
    t.optionSpouseBenefit[age] = 0;
    t.baseTax[age] = 0;
    t.optionTax[age] = 0;
  }
}

// The monthly figures and the yearly benefits by the rules of the plan's rule set, and
// the ages they were written at; the taxes and the comparison read the rule set's data
// themselves.
AgeSpan BuildBenefits(Plan& plan, int firstAge) {
  if (const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw) {
    ComputeCurrentBenefitRules(plan, *law);
    return BuildCurrentBenefitStreams(plan, *law, firstAge);
  }
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
  return BuildBenefitStreams(plan, firstAge);
}

}  // namespace

void RunCalculation(Plan& plan) {
  RunCalculationFrom(plan, kFirstComputedAge);
}

void RunCalculationFrom(Plan& plan, int firstChangedAge) {
  plan.inputs.breakevenAge = 0;
  const int firstAge = std::max(firstChangedAge, kFirstComputedAge);
  ClearSparseTables(plan.tables, ComputedAges(firstAge, LastComputedAge(plan.inputs)));
  const AgeSpan benefits = BuildBenefits(plan, firstAge);
  const AgeSpan taxes = ComputeIncomeTaxes(plan, firstAge);
  CompareCases(plan, Hull(benefits, taxes), firstAge);
}

int16_t LastTableAge(const PlanInputs& inputs) {
  const int spouseLastAge = inputs.ageDifference + inputs.spouseLifeExpectancy;
  return static_cast<int16_t>(
      std::min(std::max<int>(inputs.lifeExpectancy, spouseLastAge), kLastAgeOfTables));
}

int LastComputedAge(const PlanInputs& inputs) {
  return std::max<int>(kLastComputedAge, LastTableAge(inputs));
}

}  // namespace velmora
