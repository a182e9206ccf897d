// Whole runs under the 2026 rules: the worked anchors of the rule set through
// RunCalculation, and the choice of the rules by the plan.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/calculation.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

TEST(RunCalculation2026, WorkedTaxCaseOfTheRules) {
  // Single, 62, $1000, rates 0, other income 40000 at 67 (2031) and the floor of 16100
  // + 2050: BASE CASE benefit 12000, tax 3598 (the rule set's worked case).
  Plan plan = Plan2026();
  plan.inputs.retirementAge = 67;
  plan.tables.otherIncome[67] = 40000;
  plan.tables.deduction[67] = 18150;
  RunCalculation(plan);
  EXPECT_EQ(plan.tables.baseBenefit[67], 12000);
  EXPECT_EQ(plan.tables.baseTax[67], 3598);
  EXPECT_EQ(plan.tables.baseNetIncome[67], 12000 + 40000 - 3598);
}

TEST(RunCalculation2026, BreakevenOfAStartAt62AgainstFullAge67) {
  // 8400 a year from 62 against 12000 from 67, no tax (P = 6000): 42000 ahead after 66,
  // 3600 less a year from 67, so 2400 ahead after 77 and 1200 behind at 78.
  Plan plan = Plan2026();
  RunCalculation(plan);
  EXPECT_EQ(plan.inputs.normalRetirementAge, 67);
  EXPECT_EQ(plan.tables.cumulativeDifference[66], 42000);
  EXPECT_EQ(plan.tables.cumulativeDifference[77], 2400);
  EXPECT_EQ(plan.inputs.breakevenAge, 78);
}

// The breakeven is sought in the rows alone, which end with the last year of life: a start
// at 62 still 2400 ahead at the end of a life to 77 breaks even after it, whatever the
// years past it would give. At 3 % interest the 42000 ahead after 66 earn 1260 and more a
// year, so the start stays ahead through 79 too; counting the ages past the rows made the
// breakeven 117.
TEST(RunCalculation2026, TheBreakevenIsSoughtWithinTheRows) {
  Plan plan = Plan2026();
  plan.inputs.lifeExpectancy = 77;
  RunCalculation(plan);
  EXPECT_EQ(plan.tables.cumulativeDifference[77], 2400);
  EXPECT_EQ(plan.inputs.breakevenAge, 0);
  plan.inputs.lifeExpectancy = 79;
  plan.inputs.interestRate = plan.inputs.inflationRate = plan.inputs.colaRate = 3;
  RunCalculation(plan);
  EXPECT_GT(plan.tables.cumulativeWithInterest[79], 0);
  EXPECT_EQ(plan.inputs.breakevenAge, 0);
}

TEST(RunCalculation2026, HouseholdBenefitsAreTaxedAndThenAddedUp) {
  // Married, both 62, both start at 67; other income 60000 and the floor of 32200 +
  // 2 x 1650 at 67 (2031). Household benefit 12000 + 6000: P = 69000; 85 % of 25000 +
  // 6000 = 27250, capped at 85 % of 18000 = 15300; AGI 75300 less 35500 = 39800: 2480 +
  // 12 % of 15000 = 4280. (The worker's 12000 alone would give 10200 and 3668.)
  Plan plan = Plan2026();
  plan.inputs.retirementAge = 67;
  MarrySpouse(plan, 62, 67, 90);
  plan.tables.otherIncome[67] = 60000;
  plan.tables.deduction[67] = 35500;
  RunCalculation(plan);
  EXPECT_EQ(plan.tables.baseBenefit[67], 12000 + 6000);
  EXPECT_EQ(plan.tables.baseTax[67], 4280);
}

TEST(RunCalculation2026, TheRuleSetOfThePlanDecides) {
  Plan under1994 = EarlyStartPlan(true);
  Plan under2026 = EarlyStartPlan(true);
  UseRuleSet(under2026, RuleSet::k2026);
  under1994.inputs.spouseOwnBenefit = 300;  // a 2026 figure, without effect under 1994
  RunCalculation(under1994);
  RunCalculation(under2026);
  EXPECT_EQ(under1994.inputs.normalRetirementAge, 65);
  EXPECT_EQ(under1994.inputs.earlyReduction, -200);
  EXPECT_EQ(under1994.tables.optionSpouseBenefit[64], 12 * 375);
  EXPECT_EQ(under2026.inputs.normalRetirementAge, 67);
  EXPECT_EQ(under2026.inputs.earlyReduction, -300);
  EXPECT_EQ(under2026.inputs.spouseEarlyReduction, -175);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Every age pair of the input ranges with extreme figures: nothing undefined happens
// (the sanitizer build checks), no benefit or tax is negative for a benefit that is not,
// and a plan whose OPTION CASE starts both at their full ages equals its BASE CASE.
TEST(RunCalculation2026, AnyInputOfTheRangesGivesADefinedResult) {
  for (int16_t currentAge : {19, 40, 62, 65}) {
    for (int16_t spouseAge : {0, 20, 55, 62, 70}) {
      for (float inflation : {-100.0f, 0.0f, 3.0f, 100.0f}) {
        for (int16_t benefit : {0, 1001, 9999}) {
          Plan plan = Plan2026();
          PlanInputs& in = plan.inputs;
          in.currentAge = currentAge;
          in.retirementAge = 67;
          in.lifeExpectancy = 99;
          in.monthlyBenefit = benefit;
          in.spouseOwnBenefit = 9999;
          in.inflationRate = inflation;
          in.colaRate = 5;
          if (spouseAge > 0) MarrySpouse(plan, spouseAge, std::max<int16_t>(spouseAge, 67), 99);
          for (int age = 62; age <= 99; ++age) {
            plan.tables.earnedIncome[age] = age < 67 ? 1e6f : 0;
            plan.tables.otherIncome[age] = 1e7f;
          }
          RunCalculation(plan);
          const AgeTables& t = plan.tables;
          for (int age = 1; age <= 150; ++age) {
            ASSERT_GE(t.baseBenefit[age], 0) << age;
            ASSERT_GE(t.optionSpouseBenefit[age], 0) << age;
            ASSERT_GE(t.optionTax[age], 0) << age;
            if (in.spouseRetirementAge == in.spouseNormalRetirementAge || spouseAge == 0) {
              ASSERT_EQ(t.yearlyDifference[age], 0) << age;
            }
          }
        }
      }
    }
  }
}

TEST(RunCalculation2026, ANegativeBenefitStaysDefined) {
  Plan plan = Plan2026();
  plan.inputs.monthlyBenefit = -500;
  MarrySpouse(plan, 60, 62, 99);
  plan.tables.earnedIncome[62] = 50000;
  RunCalculation(plan);
  EXPECT_EQ(plan.inputs.earlyReduction, 150);  // the screen's figure: 30 % of -500, toward 0
  // The household is paid as on a record of $0: nothing of its own at any age, no half of
  // it to the spouse, and no spouse benefit on a spouse's record of $0 either.
  for (int age = 62; age <= 99; ++age) {
    EXPECT_EQ(plan.tables.optionBenefit[age], 0) << age;
    EXPECT_EQ(plan.tables.baseBenefit[age], 0) << age;
    EXPECT_EQ(plan.tables.optionSpouseBenefit[age], 0) << age;
  }
}

}  // namespace
}  // namespace velmora
