#include "views/crossover.h"

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "engine/plan_fixture.h"

namespace velmora {
namespace {

std::optional<int16_t> CrossoverWith(Plan plan, int16_t startAge, int16_t life) {
  plan.inputs.retirementAge = startAge;
  plan.inputs.lifeExpectancy = life;
  RunCalculation(plan);
  return CrossoverAge(plan);
}

TEST(CrossoverTest, EachKindOfStartHasItsOwnRule) {
  const struct {
    const char* what;
    bool married;
    int16_t startAge, life;
    std::optional<int16_t> crossover;
  } cases[] = {
      // The breakevens of the worked examples.
      {"early, single", false, 62, 85, 79},
      {"early, married", true, 62, 85, 78},
      {"early, never behind in time", false, 62, 70, std::nullopt},
      // At 66 the late start is behind from 65 and catches up only in a long life.
      {"late, catches up", false, 66, 99, 91},
      {"late, never catches up", false, 66, 85, std::nullopt},
      {"at the full retirement age", false, 65, 85, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CrossoverWith(EarlyStartPlan(c.married), c.startAge, c.life), c.crossover) << c.what;
}

TEST(CrossoverTest, AnEarlyStartTellsTheSummarysBreakeven) {
  Plan plan = EarlyStartPlan(true);
  plan.inputs.retirementAge = 63;
  RunCalculation(plan);
  ASSERT_GT(plan.inputs.breakevenAge, 0);
  EXPECT_EQ(CrossoverAge(plan), static_cast<int16_t>(plan.inputs.breakevenAge));
}

TEST(CrossoverTest, AStartAtTheFullRetirementAgeHasNoneEvenWhenTheSpouseMakesItNegative) {
  // The spouse starts at 62 in the option, so the start at 65 is not the base case.
  Plan plan = EarlyStartPlan(true);
  plan.inputs.retirementAge = 65;
  RunCalculation(plan);
  bool negative = false;
  for (float value : plan.tables.cumulativeWithInterest) negative |= value < 0;
  ASSERT_TRUE(negative);
  EXPECT_EQ(CrossoverAge(plan), std::nullopt);
}

TEST(CrossoverTest, ALateStartIsCaughtUpAtTheFirstAgeBackAtZero) {
  // Drawn by hand: behind from 65, level again at 80, ahead after.
  Plan calculated = StartUpPlan();
  calculated.inputs.retirementAge = 67;
  calculated.inputs.normalRetirementAge = 65;
  for (int age = 65; age < 80; ++age) calculated.tables.cumulativeWithInterest[age] = -100;
  calculated.tables.cumulativeWithInterest[80] = 0;
  for (int age = 81; age <= 150; ++age) calculated.tables.cumulativeWithInterest[age] = 50;
  EXPECT_EQ(CrossoverAge(calculated), 80);
  // Zero before it has ever been behind does not count.
  calculated.tables.cumulativeWithInterest.fill(0);
  EXPECT_EQ(CrossoverAge(calculated), std::nullopt);
}

}  // namespace
}  // namespace velmora
