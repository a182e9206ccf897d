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
void ClearSparseTables(AgeTables& t, int lastComputedAge) {
  for (int age = kFirstComputedAge; age <= lastComputedAge; ++age) {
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
AgeSpan BuildBenefits(Plan& plan) {
  if (const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw) {
    ComputeCurrentBenefitRules(plan, *law);
    return BuildCurrentBenefitStreams(plan, *law);
  }
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
  return BuildBenefitStreams(plan);
}

}  // namespace

void RunCalculation(Plan& plan) {
  plan.inputs.breakevenAge = 0;
  ClearSparseTables(plan.tables, LastComputedAge(plan.inputs));
  const AgeSpan benefits = BuildBenefits(plan);
  const AgeSpan taxes = ComputeIncomeTaxes(plan);
  CompareCases(plan, Hull(benefits, taxes));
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
