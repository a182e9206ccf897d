// The deduction floors under the 2026 rules (Rev. Proc. 2025-32): the standard deduction
// of the filing of each year, 32200 joint or 16100 single, with 1650 for each spouse of
// 65 or over who lived in the year, up to and including the year of the first death (IRC
// 6013(a)(2)), and 2050 for a single filer of 65 or over; the survivor's years after it
// are taxed and get the single figures. Born on 2 January, a person whose last year of
// life is the age L dies in January of the year of L + 1. The same rules with the
// figures of 2027.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/deduction_floors.h"
#include "plan/plan.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

Plan MarriedPlan2026(int16_t spouseAge, int16_t spouseLifeExpectancy) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, RuleSet::k2026);
  PlanInputs& in = plan.inputs;
  in.lifeExpectancy = 70;
  in.spouseAge = spouseAge;
  in.spouseRetirementAge = std::max<int16_t>(62, spouseAge);
  in.spouseLifeExpectancy = spouseLifeExpectancy;
  in.ageDifference = static_cast<int16_t>(in.currentAge - spouseAge);
  return plan;
}

TEST(DeductionFloors2026, JointWhileBothLiveSingleForTheOneLeft) {
  // Worker 62 to 70, spouse 60 to 90: the table runs to worker age 92.
  Plan plan = MarriedPlan2026(60, 90);
  ApplyDeductionFloors(plan);
  const AgeTable& d = plan.tables.deduction;
  EXPECT_EQ(d[62], 32200);             // both under 65
  EXPECT_EQ(d[65], 32200 + 1650);      // the worker 65, the spouse 63
  EXPECT_EQ(d[67], 32200 + 2 * 1650);  // both 65 or over
  EXPECT_EQ(d[70], 32200 + 2 * 1650);
  EXPECT_EQ(d[71], 32200 + 2 * 1650);  // the year of the worker's death
  EXPECT_EQ(d[72], 16100 + 2050);      // the survivor, 70
  EXPECT_EQ(d[92], 16100 + 2050);
  EXPECT_EQ(d[93], 0);
}

TEST(DeductionFloors2026, TheOneLeftBefore65HasNoExtraAmount) {
  // A spouse 30 years younger is 42 in the first single year and 65 at worker age 95.
  Plan plan = MarriedPlan2026(32, 80);
  ApplyDeductionFloors(plan);
  const AgeTable& d = plan.tables.deduction;
  EXPECT_EQ(d[70], 32200 + 1650);
  EXPECT_EQ(d[71], 32200 + 1650);  // the year of the worker's death
  EXPECT_EQ(d[72], 16100);
  EXPECT_EQ(d[94], 16100);
  EXPECT_EQ(d[95], 16100 + 2050);
}

TEST(DeductionFloors2026, TheWorkerLeftAfterTheSpouseFilesSingle) {
  // Spouse 60 to 64 (worker ages 62 to 66), dying in January of the year of 65 (worker
  // age 67), 65 in that year: joint in it, single from worker age 68.
  Plan plan = MarriedPlan2026(60, 64);
  plan.tables.deduction[69] = 40000;
  ApplyDeductionFloors(plan);
  const AgeTable& d = plan.tables.deduction;
  EXPECT_EQ(d[66], 32200 + 1650);
  EXPECT_EQ(d[67], 32200 + 2 * 1650);
  EXPECT_EQ(d[68], 16100 + 2050);
  EXPECT_EQ(d[69], 40000);  // an entry above its floor stays
}

TEST(DeductionFloors2026, SingleWorker) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, RuleSet::k2026);
  ApplyDeductionFloors(plan);
  EXPECT_EQ(plan.tables.deduction[64], 16100);
  EXPECT_EQ(plan.tables.deduction[65], 16100 + 2050);
  EXPECT_EQ(plan.tables.deduction[85], 16100 + 2050);
  EXPECT_EQ(plan.tables.deduction[86], 0);
}

// The floors of 2027 (Rev. Proc. 2026-35): 33200 joint with 1700 for each spouse of 65 or
// over, 16600 single with 2100.
TEST(DeductionFloors2027, TheFiguresOf2027) {
  Plan plan = MarriedPlan2026(60, 90);
  UseRuleSet(plan, RuleSet::k2027);
  ApplyDeductionFloors(plan);
  const AgeTable& d = plan.tables.deduction;
  EXPECT_EQ(d[62], 33200);
  EXPECT_EQ(d[65], 33200 + 1700);
  EXPECT_EQ(d[67], 33200 + 2 * 1700);
  EXPECT_EQ(d[71], 33200 + 2 * 1700);  // the year of the worker's death
  EXPECT_EQ(d[72], 16600 + 2100);      // the survivor, 70
  Plan single = StartUpPlan();
  UseRuleSet(single, RuleSet::k2027);
  ApplyDeductionFloors(single);
  EXPECT_EQ(single.tables.deduction[64], 16600);
  EXPECT_EQ(single.tables.deduction[65], 16600 + 2100);
}

}  // namespace
}  // namespace velmora
