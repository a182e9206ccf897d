// Whole runs under the 2027 rules: the anchors of the rule set (SSA's notice of October
// 2026 for the earnings test, Rev. Proc. 2026-35 for the tax), worked by hand beside each
// case. The rules are those of 2026; only the figures differ.

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

Plan Plan2027() {
  return CurrentLawPlan(RuleSet::k2027);
}

TEST(RunCalculation2027, OwnBenefitOfAWorkerBornIn1965) {
  const struct {
    int16_t retirementAge;
    int16_t earlyReduction, lateCredit;
  } cases[] = {{62, -300, 0}, {67, 0, 0}, {70, 0, 240}};
  for (const auto& c : cases) {
    Plan plan = Plan2027();
    plan.inputs.retirementAge = c.retirementAge;
    RunCalculation(plan);
    EXPECT_EQ(plan.inputs.currentYear, 2027);
    EXPECT_EQ(plan.inputs.birthYear, 1965);
    EXPECT_EQ(plan.inputs.normalRetirementAge, 67);
    EXPECT_EQ(plan.inputs.earlyReduction, c.earlyReduction) << c.retirementAge;
    EXPECT_EQ(plan.inputs.lateCredit, c.lateCredit) << c.retirementAge;
    EXPECT_EQ(plan.tables.optionBenefit[70], 12 * (1000 + c.earlyReduction + c.lateCredit));
  }
}

TEST(RunCalculation2027, TaxOfTheYearsAnchors) {
  const struct {
    const char* source;
    int16_t currentAge, retirementAge;
    int age;  // the year taxed, with other income 40,000 and the floor of 16,600 + 2,100
    float baseBenefit, baseTax;
  } cases[] = {
      // Single, 62, other income at 67 (2032, no senior deduction): P = 40,000 + 6,000
      // = 46,000; taxable benefits min(10,200, 0.85 x 12,000 + 4,500) = 10,200; AGI
      // 50,200 less 18,700 = 31,500: 1,280 + 12 % of 18,700 = 3,524.
      {"a worker of 62 taxed at 67", 62, 65, 67, 12000, 3524},
      // Single, 65 in 2027, no benefit yet: AGI 40,000 less 18,700 and the senior 6,000
      // = 15,300: 1,280 + 12 % of 2,500 = 1,580.
      {"a worker of 65 taxed in 2027", 65, 67, 65, 0, 1580},
  };
  for (const auto& c : cases) {
    Plan plan = Plan2027();
    plan.inputs.currentAge = c.currentAge;
    plan.inputs.retirementAge = c.retirementAge;
    plan.tables.otherIncome[c.age] = 40000;
    plan.tables.deduction[c.age] = 18700;
    RunCalculation(plan);
    EXPECT_EQ(plan.tables.baseBenefit[c.age], c.baseBenefit) << c.source;
    EXPECT_EQ(plan.tables.baseTax[c.age], c.baseTax) << c.source;
  }
}

TEST(RunCalculation2027, EarningsTestAboveTheExemptAmountOf2027) {
  const struct {
    const char* source;
    RuleSet rules;
    float earned;
    float paidAt62, paidAt67;
  } cases[] = {
      // (45,560 - 25,560) / 2 = 10,000 withheld, the whole 8,400: 12 months, so from 67
      // the benefit of a start at 63, 750 a month.
      {"the anchor: a whole year withheld", RuleSet::k2027, 45560, 0, 9000},
      // At the exempt amount of 2027 nothing is withheld ...
      {"25,560 under 2027", RuleSet::k2027, 25560, 8400, 8400},
      // ... where 2026's 24,480 withholds 540, one month: from 67 the benefit of 59
      // months early, 20 % + 23 x 5/12 % = 29.58 % off 1000, 704.17, paid as 704.
      {"25,560 under 2026", RuleSet::k2026, 25560, 8400 - 540, 8400 * 704 / 700},
  };
  for (const auto& c : cases) {
    Plan plan = CurrentLawPlan(c.rules);
    plan.tables.earnedIncome[62] = c.earned;
    RunCalculation(plan);
    EXPECT_EQ(plan.tables.optionBenefit[62], c.paidAt62) << c.source;
    EXPECT_EQ(plan.tables.optionBenefit[67], c.paidAt67) << c.source;
  }
}

}  // namespace
}  // namespace velmora
