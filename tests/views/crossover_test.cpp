#include "views/crossover.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/calculation.h"
#include "engine/plan_fixture.h"
#include "plan/rule_set.h"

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

// Drawn by hand: a late start behind from 65 and level again at 100, with a worker who
// lives to 85. The rules of 1994 tell the age as it is; under current law nobody is
// there to see it, unless a spouse still is.
TEST(CrossoverTest, UnderCurrentLawACrossoverPastBothLivesIsNone) {
  const struct {
    const char* what;
    RuleSet rules;
    int16_t spouseLife;  // 0: single
    std::optional<int16_t> crossover;
  } cases[] = {
      {"1994, single", RuleSet::k1994, 0, 100},
      {"2026, single", RuleSet::k2026, 0, std::nullopt},
      {"2026, the spouse lives to the worker's 100", RuleSet::k2026, 98, 100},
      {"2026, the spouse dies at the worker's 99", RuleSet::k2026, 97, std::nullopt},
  };
  for (const auto& c : cases) {
    Plan calculated = StartUpPlan();
    UseRuleSet(calculated, c.rules);
    if (c.spouseLife > 0) MarrySpouse(calculated, 60, 62, c.spouseLife);
    calculated.inputs.retirementAge = 67;
    calculated.inputs.normalRetirementAge = 65;
    for (int age = 65; age < 100; ++age) calculated.tables.cumulativeWithInterest[age] = -100;
    for (int age = 100; age <= 150; ++age) calculated.tables.cumulativeWithInterest[age] = 50;
    EXPECT_EQ(CrossoverAge(calculated), c.crossover) << c.what;
  }
}

// Drawn by hand for a worker who lives to 85: under current law a start that crosses back
// names each later change, and an early start's crossover is its first age behind, not
// the count of the ages behind that the rules of 1994 make the breakeven.
TEST(CrossoverTest, UnderCurrentLawTheLaterChangesOfSideFollowTheCrossover) {
  const struct {
    const char* what;
    RuleSet rules;
    int16_t startAge;
    std::vector<std::pair<int, float>> values;  // from an age on
    std::optional<int16_t> crossover;
    const char* later;
  } cases[] = {
      {"late, behind again to the end",
       RuleSet::k2026,
       67,
       {{65, -100}, {70, 50}, {84, -46}},
       70,
       ", behind from 84"},
      {"late, behind and ahead again",
       RuleSet::k2026,
       67,
       {{65, -100}, {70, 50}, {80, -46}, {83, 10}},
       70,
       ", behind from 80, ahead from 83"},
      {"early, behind, ahead, behind",
       RuleSet::k2026,
       62,
       {{62, 100}, {70, -10}, {71, 100}, {84, -10}},
       70,
       ", ahead from 71, behind from 84"},
      {"the rules of 1994 name the first crossing alone",
       RuleSet::k1994,
       67,
       {{65, -100}, {70, 50}, {84, -46}},
       70,
       ""},
      {"at the full retirement age",
       RuleSet::k2026,
       65,
       {{65, -100}, {70, 50}, {84, -46}},
       std::nullopt,
       ""},
  };
  for (const auto& c : cases) {
    Plan calculated = StartUpPlan();
    UseRuleSet(calculated, c.rules);
    calculated.inputs.retirementAge = c.startAge;
    calculated.inputs.normalRetirementAge = 65;
    calculated.tables.cumulativeWithInterest.fill(0);
    for (size_t i = 0; i < c.values.size(); ++i) {
      const int end = i + 1 < c.values.size() ? c.values[i + 1].first : 151;
      for (int age = c.values[i].first; age < end; ++age)
        calculated.tables.cumulativeWithInterest[age] = c.values[i].second;
    }
    if (c.rules == RuleSet::k1994) calculated.inputs.breakevenAge = 0;
    EXPECT_EQ(CrossoverAge(calculated), c.crossover) << c.what;
    EXPECT_EQ(LaterCrossingsText(LaterCrossings(calculated)), c.later) << c.what;
  }
}

TEST(CrossoverTest, TheTextSaysWhenNoCrossoverComesWithinTheLives) {
  Plan single = Plan2026();
  single.inputs.normalRetirementAge = 67;
  Plan married = single;
  MarrySpouse(married, 60, 62, 90);
  Plan of1994 = StartUpPlan();
  of1994.inputs.normalRetirementAge = 65;
  const struct {
    const char* what;
    const Plan* plan;
    int16_t startAge;
    std::optional<int16_t> age;
    const char* text;
  } cases[] = {
      {"an age", &single, 62, 79, "79"},
      {"none, single", &single, 62, std::nullopt, "never within your life"},
      {"none, late, single", &single, 70, std::nullopt, "never within your life"},
      {"none, married", &married, 64, std::nullopt, "never within either life"},
      {"at the full retirement age", &married, 67, std::nullopt, ""},
      {"1994, none", &of1994, 62, std::nullopt, ""},
      {"1994, an age", &of1994, 62, 103, "103"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CrossoverText(c.plan->inputs, c.startAge, c.age), c.text) << c.what;
}

}  // namespace
}  // namespace velmora
