#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "engine/calculation.h"
#include "random_plans.h"
#include "support/case_name.h"

namespace velmora {
namespace {

// Another start for a person who has not started, and another life.
void RedrawPerson(PlanDice& dice, int16_t age, const std::optional<Month>& started,
                  int16_t& startYears, int16_t& startMonths, int16_t& life) {
  if (!started) {
    startYears = static_cast<int16_t>(dice.Between(std::max(62, +age), 70));
    startMonths = static_cast<int16_t>(dice.OneIn(2) ? 0 : dice.Between(0, 11));
  }
  life = static_cast<int16_t>(dice.Between(std::max(age, startYears), 99));
}

class SharedRowsTest : public testing::TestWithParam<RuleSet> {};

// One plan run again and again with other starts, other lives and other wages, as the
// grid and the odds run it, every run taking what it can from the runs before: each run
// gives every figure of its own full run, bit for bit.
TEST_P(SharedRowsTest, EveryRunIsItsOwnFullRun) {
  PlanDice dice(2027);
  for (int i = 0; i < 150; ++i) {
    Plan plan = RandomPlan(dice, GetParam());
    SharedRows shared;
    for (int run = 0; run < 12; ++run) {
      PlanInputs& in = plan.inputs;
      RedrawPerson(dice, in.currentAge, in.started, in.retirementAge, in.retirementMonths,
                   in.lifeExpectancy);
      if (in.spouseAge > 0)
        RedrawPerson(dice, in.spouseAge, in.spouseStarted, in.spouseRetirementAge,
                     in.spouseRetirementMonths, in.spouseLifeExpectancy);
      if (dice.OneIn(3)) {
        const int age = dice.Between(62, 99);
        plan.tables.earnedIncome[age] = dice.Amount();
        plan.tables.spouseEarnedIncome[age] = dice.Amount();
      }
      Plan full = plan;
      RunCalculation(full);
      RunCalculation(plan, shared);
      ASSERT_EQ(std::memcmp(&plan.tables, &full.tables, sizeof full.tables), 0)
          << "random plan " << i << ", run " << run;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CurrentLaw, SharedRowsTest,
                         testing::Values(RuleSet::k2026, RuleSet::k2027),
                         [](const auto& test) { return RulesName(test.param); });

}  // namespace
}  // namespace velmora
