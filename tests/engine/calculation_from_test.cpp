#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/calculation.h"
#include "random_plans.h"
#include "support/case_name.h"

namespace velmora {
namespace {

constexpr int kPlanCount = 2000;

// The entries of the income table from firstAge on, drawn anew.
void RedrawIncomes(PlanDice& dice, Plan& plan, int firstAge) {
  for (int age = std::max(firstAge, 62); age <= 99; ++age) {
    plan.tables.earnedIncome[age] = dice.Amount();
    plan.tables.otherIncome[age] = dice.Amount();
    plan.tables.deduction[age] = dice.Amount();
  }
}

// The inputs and the income table of a plan on a plan that never ran.
Plan Uncalculated(const Plan& plan) {
  Plan fresh = StartUpPlan();
  fresh.inputs = plan.inputs;
  fresh.tables.earnedIncome = plan.tables.earnedIncome;
  fresh.tables.spouseEarnedIncome = plan.tables.spouseEarnedIncome;
  fresh.tables.otherIncome = plan.tables.otherIncome;
  fresh.tables.deduction = plan.tables.deduction;
  return fresh;
}

void ExpectSameRun(const Plan& resumed, const Plan& full, const char* what) {
  ASSERT_EQ(std::memcmp(&resumed.tables, &full.tables, sizeof full.tables), 0) << what;
  ASSERT_EQ(std::memcmp(&resumed.inputs, &full.inputs, sizeof full.inputs), 0) << what;
}

class RunCalculationFromTest : public testing::TestWithParam<RuleSet> {};

// A plan calculated once, then given another life expectancy and other incomes from some
// age on, as the decision grid changes its working plan from cell to cell: going on from
// that age gives every figure of a full run of the changed plan, bit for bit.
TEST_P(RunCalculationFromTest, GoingOnFromTheFirstChangedAgeGivesTheFullRun) {
  PlanDice dice(2026);
  for (int i = 0; i < kPlanCount; ++i) {
    Plan plan = RandomPlan(dice, GetParam());
    RunCalculation(plan);
    const int before = plan.inputs.lifeExpectancy;
    plan.inputs.lifeExpectancy = static_cast<int16_t>(dice.Between(plan.inputs.retirementAge, 99));
    const int firstChangedAge =
        dice.Between(1, std::min<int>(before, plan.inputs.lifeExpectancy) + 1);
    RedrawIncomes(dice, plan, firstChangedAge);
    Plan full = Uncalculated(plan);
    RunCalculation(full);
    RunCalculationFrom(plan, firstChangedAge);
    ExpectSameRun(plan, full, ("random plan " + std::to_string(i)).c_str());
  }
}

// With nothing changed, going on from any age gives the run itself, and from age 1 or
// below it is a full run that keeps nothing of the tables it finds.
TEST_P(RunCalculationFromTest, AnyAgeOfAnUnchangedPlanGivesTheSameRun) {
  PlanDice dice(1994);
  Plan plan = RandomPlan(dice, GetParam());
  plan.inputs.spouseAge = 0;
  RunCalculation(plan);
  const Plan first = plan;
  for (int age : {150, 99, 63, 62, 2}) {
    RunCalculationFrom(plan, age);
    ExpectSameRun(plan, first, "unchanged");
  }
  for (int age = 1; age <= LastComputedAge(plan.inputs); ++age) {
    plan.tables.cumulativeWithInterest[age] = -1;
    plan.tables.baseTax[age] = 7;
  }
  RunCalculationFrom(plan, -5);
  ExpectSameRun(plan, first, "from -5");
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, RunCalculationFromTest,
                         testing::Values(RuleSet::k1994, RuleSet::k2026, RuleSet::k2027),
                         [](const auto& test) { return RulesName(test.param); });

}  // namespace
}  // namespace velmora
