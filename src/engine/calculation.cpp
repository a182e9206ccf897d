#include "engine/calculation.h"

#include <algorithm>
#include <initializer_list>

#include "engine/age_span.h"
#include "engine/benefit_rules.h"
#include "engine/benefit_streams.h"
#include "engine/comparison.h"
#include "engine/counted_wages.h"
#include "engine/current_benefit_rules.h"
#include "engine/household_rows.h"
#include "engine/income_tax.h"
#include "engine/plan_household.h"
#include "plan/clock.h"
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

double PersonTotal(const PersonYear& person) {
  return person.own + person.spouse + person.survivor;
}

// One case of a row: the worker's parts in the benefit table; in the spouse's table the
// rest of the household's row, which is summed before it is truncated, so that the two
// add up to the row.
void WriteCase(const CaseYear& row, int age, AgeTable& benefit, AgeTable& spouseBenefit) {
  const double worker = PersonTotal(row.persons[0]);
  benefit[age] = static_cast<float>(worker);
  spouseBenefit[age] = static_cast<float>(row.total - worker);
}

// The household's cases by calendar year at the worker's age attained in each.
void WriteCases(const Household& household, const CaseRun& base, const CaseRun& option,
                AgeTables& t) {
  const int workerBirthYear = TableBirthYear(household.worker.birth);
  for (size_t i = 0; i < base.years.size(); ++i) {
    const int age = base.firstYear + static_cast<int>(i) - workerBirthYear;
    if (age < kFirstComputedAge || age > kLastAgeOfTables) continue;
    WriteCase(base.years[i], age, t.baseBenefit, t.baseSpouseBenefit);
    WriteCase(option.years[i], age, t.optionBenefit, t.optionSpouseBenefit);
  }
}

// The household's cases, from shared when given.
void WriteCasesOf(const Household& household, SharedRows* shared, AgeTables& t) {
  if (shared) {
    const CaseRun& base = shared->BaseOf(household);
    WriteCases(household, base, shared->OptionOf(household), t);
    return;
  }
  const HouseholdCases cases = HouseholdCasesOf(household);
  WriteCases(household, cases.base, cases.option, t);
}

// The monthly figures and the yearly benefits by the rules of the plan's rule set; the
// taxes and the comparison read the rule set's data themselves.
void BuildBenefits(Plan& plan, SharedRows* shared) {
  if (const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw) {
    const Household household = HouseholdOf(plan, *law, ClockOfRun());
    ComputeCurrentBenefitRules(plan.inputs, household);
    // Without a real value left in the dollar (prices falling by 100 % a year or more)
    // no benefit is paid.
    if (!(1.0 + plan.inputs.inflationRate / 100.0 > 0)) return;
    WriteCasesOf(household, shared, plan.tables);
    return;
  }
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
  BuildBenefitStreams(plan);
}

void Run(Plan& plan, int firstChangedAge, SharedRows* shared) {
  const int firstAge = std::max(firstChangedAge, kFirstComputedAge);
  plan.inputs.breakevenAge = 0;
  ClearOutputTables(plan.tables, firstAge, LastComputedAge(plan.inputs));
  BuildBenefits(plan, shared);
  CountWages(plan);
  ComputeIncomeTaxes(plan, firstAge);
  CompareCases(plan, firstAge);
}

}  // namespace

const CaseRun& SharedRows::BaseOf(const Household& household) {
  const std::optional<HouseholdPerson>& spouse = household.spouse;
  const std::pair<int, int> lives{household.worker.lastAge, spouse ? spouse->lastAge : 0};
  auto base = base_.find(lives);
  if (base == base_.end()) {
    base = base_.emplace(lives, BaseRun(household, dollars_, lastBase_)).first;
    lastBase_ = &base->second;
  }
  return base->second;
}

const CaseRun& SharedRows::OptionOf(const Household& household) {
  // A year of other starts never reads the same, the case standing otherwise.
  CaseRun option = OptionRun(household, dollars_, lastOption_ ? &*lastOption_ : nullptr);
  lastOption_ = std::move(option);
  return *lastOption_;
}

void RunCalculation(Plan& plan) {
  Run(plan, kFirstComputedAge, nullptr);
}

void RunCalculation(Plan& plan, SharedRows& shared) {
  Run(plan, kFirstComputedAge, &shared);
}

void RunCalculationFrom(Plan& plan, int firstChangedAge) {
  Run(plan, firstChangedAge, nullptr);
}

void RunCalculationFrom(Plan& plan, int firstChangedAge, SharedRows& shared) {
  Run(plan, firstChangedAge, &shared);
}

int16_t FirstTableAge(const PlanInputs& inputs) {
  if (!RuleSetDataOf(inputs.rules).currentBenefitLaw) return FirstClaimAge(inputs.rules);
  const int olderAge = std::max(inputs.currentAge, inputs.spouseAge);
  return static_cast<int16_t>(
      std::max(inputs.currentAge + kFirstRowAge - olderAge, static_cast<int>(inputs.currentAge)));
}

int16_t FirstEntryAge(const PlanInputs& inputs) {
  return std::min(FirstTableAge(inputs), FirstClaimAge(inputs.rules));
}

FirstPaidYear WorkerFirstPaidYear(const Plan& plan) {
  const PlanInputs& in = plan.inputs;
  const BenefitLaw* law = RuleSetDataOf(in.rules).currentBenefitLaw;
  if (!law) return {in.retirementAge, 12};
  const Household household = HouseholdOf(plan, *law, ClockOfRun());
  const Month first = std::max(StartsOf(household).option[0], household.today);
  return {static_cast<int16_t>(first.Year() - TableBirthYear(household.worker.birth)),
          13 - first.Number()};
}

int16_t LastTableAge(const PlanInputs& inputs) {
  const BenefitLaw* law = RuleSetDataOf(inputs.rules).currentBenefitLaw;
  const int lastAge = law ? LastRowAge(inputs, *law)
                          : std::max<int>(inputs.lifeExpectancy,
                                          inputs.ageDifference + inputs.spouseLifeExpectancy);
  return static_cast<int16_t>(std::min(lastAge, kLastAgeOfTables));
}

int LastComputedAge(const PlanInputs& inputs) {
  return std::max<int>(kLastComputedAge, LastTableAge(inputs));
}

}  // namespace velmora
