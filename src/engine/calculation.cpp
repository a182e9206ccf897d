#include "engine/calculation.h"

#include <algorithm>
#include <initializer_list>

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

void Clear(std::initializer_list<AgeTable*> tables, AgeSpan ages) {
  for (AgeTable* table : tables) {
    for (int age = ages.first; age <= ages.last; ++age) (*table)[age] = 0;
  }
}

// The benefits at every computed age; the taxes and the figures of the comparison from
// firstAge on.
void ClearOutputTables(AgeTables& t, int firstAge, int lastAge) {
  Clear({&t.baseBenefit, &t.optionBenefit, &t.baseSpouseBenefit, &t.optionSpouseBenefit},
        ComputedAges(kFirstComputedAge, lastAge));
  Clear(
      {&t.baseTax, &t.optionTax, &t.baseNetIncome, &t.optionNetIncome, &t.yearlyDifference,
       &t.cumulativeDifference, &t.yearInterest, &t.accumulatedInterest, &t.cumulativeWithInterest},
      ComputedAges(firstAge, lastAge));
}

// The monthly figures and the yearly benefits by the rules of the plan's rule set; the
// taxes and the comparison read the rule set's data themselves.
void BuildBenefits(Plan& plan) {
  if (const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw) {
    ComputeCurrentBenefitRules(plan, *law);
    BuildCurrentBenefitStreams(plan, *law);
    return;
  }
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
  BuildBenefitStreams(plan);
}

}  // namespace

void RunCalculation(Plan& plan) {
  RunCalculationFrom(plan, kFirstComputedAge);
}

void RunCalculationFrom(Plan& plan, int firstChangedAge) {
  const int firstAge = std::max(firstChangedAge, kFirstComputedAge);
  plan.inputs.breakevenAge = 0;
  ClearOutputTables(plan.tables, firstAge, LastComputedAge(plan.inputs));
  BuildBenefits(plan);
  ComputeIncomeTaxes(plan, firstAge);
  CompareCases(plan, firstAge);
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
