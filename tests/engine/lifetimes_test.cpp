// The calculation over lifetimes the input screens do not offer but the odds weigh: a
// worker who dies before the start age, one who dies in the current year, and lives past
// 99 up to 119, under each rule set of current law. Every rate is 0 and there is no
// income, so no tax is due and every yearly amount is twelve times a monthly one.

#include <gtest/gtest.h>

#include <string>

#include "engine/calculation.h"
#include "plan_fixture.h"
#include "support/case_name.h"

namespace velmora {
namespace {

class Lifetimes : public ::testing::TestWithParam<RuleSet> {
 protected:
  // A single worker of the given age, $1000 a month at full retirement age 67.
  Plan WorkerOf(int16_t age, int16_t start, int16_t life) const {
    Plan plan = Plan2026();
    UseRuleSet(plan, GetParam());
    plan.inputs.currentAge = age;
    plan.inputs.retirementAge = start;
    plan.inputs.lifeExpectancy = life;
    return plan;
  }
};

float FinalBalance(const Plan& plan) {
  return plan.tables.cumulativeWithInterest[LastTableAge(plan.inputs)];
}

TEST_P(Lifetimes, DeathBeforeTheStartPaysTheWorkerNothing) {
  // A start at 70 and a death at 68: the BASE CASE paid 12000 at 67 and 68.
  Plan plan = WorkerOf(62, 70, 68);
  RunCalculation(plan);
  for (int age = 62; age <= 70; ++age) EXPECT_EQ(plan.tables.optionBenefit[age], 0) << age;
  EXPECT_EQ(plan.tables.baseBenefit[68], 12000);
  EXPECT_EQ(FinalBalance(plan), -24000);
}

TEST_P(Lifetimes, SurvivorOfAWorkerWhoDiedBeforeStartingPastFullAge) {
  // Both 62, born on 2 January. The worker would start at 70 and dies in January of the
  // year of 69, 24 months past full retirement age 67: the survivor (69, past full survivor
  // age 67) receives the deemed benefit with the credits earned up to the death (RS
  // 00615.706), 1000 + 1000 x 2/300 x 24 = 1160 a month, with no floor; in the BASE CASE
  // the worker's 12000.
  Plan plan = WorkerOf(62, 70, 68);
  MarrySpouse(plan, 62, 70, 75);
  RunCalculation(plan);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[69], 12 * 1160);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[75], 12 * 1160);
  EXPECT_EQ(plan.tables.baseSpouseBenefit[69], 12000);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[76], 0);
}

TEST_P(Lifetimes, SurvivorOfAWorkerWhoDiedBeforeFullAge) {
  // The worker dies at 65 with neither case started: the survivor of 66 is left the
  // benefit at full age, reduced for the 12 months before survivor full age 67 and
  // truncated as paid (SSA Handbook 738): 1000 x (1 - 0.285 x 12 / 84) = 959.29, so 959
  // a month, 11508 a year; the same in both cases.
  Plan plan = WorkerOf(62, 70, 65);
  MarrySpouse(plan, 62, 70, 80);
  RunCalculation(plan);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[66], 12 * 959);
  EXPECT_EQ(plan.tables.baseSpouseBenefit[66], 12 * 959);
  EXPECT_EQ(FinalBalance(plan), 0);
}

TEST_P(Lifetimes, DeathInTheCurrentYear) {
  // 64 now, starting now and dying this year: one year of 800 a month (20 % less for
  // 36 months early) and nothing in the BASE CASE; with 3 % interest on it, 288 more.
  Plan started = WorkerOf(64, 64, 64);
  started.inputs.interestRate = 3;
  RunCalculation(started);
  EXPECT_EQ(LastTableAge(started.inputs), 64);
  EXPECT_EQ(started.tables.optionBenefit[64], 9600);
  EXPECT_EQ(FinalBalance(started), 9600 + 288);
  Plan waiting = WorkerOf(64, 65, 64);
  RunCalculation(waiting);
  EXPECT_EQ(FinalBalance(waiting), 0);
}

TEST_P(Lifetimes, WorkerLivesTo119) {
  // 700 a month from 62 against 1000 from 67, 58 years against 53.
  Plan plan = WorkerOf(62, 62, 119);
  RunCalculation(plan);
  EXPECT_EQ(LastTableAge(plan.inputs), 119);
  EXPECT_EQ(plan.tables.optionBenefit[119], 8400);
  EXPECT_EQ(plan.tables.optionBenefit[120], 0);
  EXPECT_EQ(FinalBalance(plan), 58 * 8400 - 53 * 12000);
}

TEST_P(Lifetimes, SpouseOf20LivesTo119PastTheWorkerAgesEveryRunFills) {
  // A worker of 65 who starts at 70 and dies at 80, a spouse of 20 who lives to 119:
  // worker age 164. The survivor is 36 at first and is paid from 60 (worker age 105),
  // 71.5 % of the benefit truncated as paid: of 1240 in the OPTION CASE, 886.60, so 886
  // a month, 10632 a year; of 1000 in the BASE CASE, 715, 8580 a year.
  Plan plan = WorkerOf(65, 70, 80);
  MarrySpouse(plan, 20, 62, 119);
  RunCalculation(plan);
  EXPECT_EQ(LastTableAge(plan.inputs), 164);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[104], 0);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[105], 12 * 886);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[164], 12 * 886);
  EXPECT_EQ(plan.tables.baseSpouseBenefit[164], 8580);
  EXPECT_EQ(plan.tables.optionSpouseBenefit[165], 0);
  // 11 years of 14880 against 14 of 12000, then 60 survivor years of the difference.
  EXPECT_EQ(FinalBalance(plan), 11 * 14880 - 14 * 12000 + 60 * (12 * 886 - 8580));
}

INSTANTIATE_TEST_SUITE_P(CurrentLaw, Lifetimes, ::testing::Values(RuleSet::k2026, RuleSet::k2027),
                         [](const auto& test) { return RulesName(test.param); });

}  // namespace
}  // namespace velmora
