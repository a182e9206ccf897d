// A plan's deductions moved to other lives under the 2026 rules (Rev. Proc. 2025-32):
// 32200 joint with 1650 for each spouse of 65 or over up to and including the year of
// the first death, 16100 single with 2050 for the one left of 65 or over. Born on 2
// January, a person whose last year of life is L dies in January of the year of L + 1.

#include <gtest/gtest.h>

#include "engine/deduction_floors.h"
#include "engine/plan_fixture.h"
#include "plan/plan.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

constexpr float kJointBothOlder = 32200 + 2 * 1650;
constexpr float kSingleOlder = 16100 + 2050;

// Worker 62 to 70, spouse 60 to 90 (worker ages up to 92), with entries at 66 above every
// floor and at 75 between the survivor's floor and the couple's.
Plan EnteredPlan() {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, RuleSet::k2026);
  plan.inputs.lifeExpectancy = 70;
  MarrySpouse(plan, 60, 62, 90);
  plan.tables.deduction[66] = 40000;
  plan.tables.deduction[75] = 30000;
  return plan;
}

TEST(DeductionFloorLivesTest, AFlooredPlanMovesItsFloorsToTheNewLivesAndKeepsItsEntries) {
  Plan plan = EnteredPlan();
  ApplyDeductionFloors(plan);
  ASSERT_EQ(plan.tables.deduction[75], 30000);  // the survivor's year, floor 18150
  const EnteredDeductions entered = EnteredDeductionsOf(plan);
  EXPECT_TRUE(entered.floored);
  EXPECT_EQ(entered.amounts[66], 40000);
  EXPECT_EQ(entered.amounts[75], 30000);
  EXPECT_EQ(entered.amounts[72], 0);  // the floor itself
  // The worker now lives to 80: joint up to 81, the survivor's from 82.
  Plan longer = plan;
  SetLivesAndFloors(longer, entered, 80, 90);
  const AgeTable& d = longer.tables.deduction;
  EXPECT_EQ(longer.inputs.lifeExpectancy, 80);
  EXPECT_EQ(d[66], 40000);
  EXPECT_EQ(d[72], kJointBothOlder);
  EXPECT_EQ(d[75], kJointBothOlder);  // the couple's floor is above the entry
  EXPECT_EQ(d[81], kJointBothOlder);  // the year of the worker's death
  EXPECT_EQ(d[82], kSingleOlder);
  EXPECT_EQ(d[92], kSingleOlder);
  EXPECT_EQ(d[93], 0);
  // Raised to its floor there, the entry of 75 reads as that floor: back at the shorter
  // life it is the survivor's floor, not the entry.
  Plan back = longer;
  SetLivesAndFloors(back, EnteredDeductionsOf(longer), 70, 90);
  EXPECT_EQ(back.tables.deduction[75], kSingleOlder);
  EXPECT_EQ(back.tables.deduction[66], 40000);
}

TEST(DeductionFloorLivesTest, ThePlansOwnLivesGiveItsOwnDeductions) {
  for (const bool floors : {false, true}) {
    Plan plan = EnteredPlan();
    if (floors) ApplyDeductionFloors(plan);
    Plan same = plan;
    SetLivesAndFloors(same, EnteredDeductionsOf(plan), 70, 90);
    EXPECT_EQ(same.tables.deduction, plan.tables.deduction) << floors;
  }
}

TEST(DeductionFloorLivesTest, APlanWithADeductionBelowItsFloorGetsNoFloors) {
  Plan plan = EnteredPlan();  // the floors never applied: 0 in most years
  const EnteredDeductions entered = EnteredDeductionsOf(plan);
  EXPECT_FALSE(entered.floored);
  SetLivesAndFloors(plan, entered, 80, 95);
  EXPECT_EQ(plan.inputs.spouseLifeExpectancy, 95);
  EXPECT_EQ(plan.tables.deduction[62], 0);
  EXPECT_EQ(plan.tables.deduction[75], 30000);
  EXPECT_EQ(plan.tables.deduction[82], 0);
}

TEST(DeductionFloorLivesTest, ASinglePlanOfFloorsOnlyHasTheFloorsOfTheLongerLife) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, RuleSet::k2026);
  ApplyDeductionFloors(plan);  // to 85
  SetLivesAndFloors(plan, EnteredDeductionsOf(plan), 90, 0);
  EXPECT_EQ(plan.tables.deduction[64], 16100);
  EXPECT_EQ(plan.tables.deduction[90], kSingleOlder);
  EXPECT_EQ(plan.tables.deduction[91], 0);
}

}  // namespace
}  // namespace velmora
