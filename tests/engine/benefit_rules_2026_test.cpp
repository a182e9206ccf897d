// The monthly figures of the 2026 rules: reductions of 5/9 of 1 % for the first 36
// months and 5/12 of 1 % beyond (POMS RS 00615.201), credits of 2/3 of 1 % a month
// (RS 00615.690), the spouse's 25/36 and 5/12 of 1 % from the spouse's own full age
// (RS 00615.305), full retirement ages by birth year (handbook 720, 724).

#include "engine/benefit_rules_2026.h"

#include <gtest/gtest.h>

#include "plan_fixture.h"

namespace velmora {
namespace {

struct StartCase {
  const char* source;
  int16_t retirementAge;
  int16_t monthlyBenefit;
  int16_t earlyReduction;
  int16_t lateCredit;
};

TEST(BenefitRules2026, WorkerReductionAndCreditFromFullRetirementAge67) {
  const StartCase cases[] = {
      // 36 x 5/9 % + 24 x 5/12 % = 20 % + 10 % = 30 %: 70 % of the benefit at 62.
      {"60 months early", 62, 1000, -300, 0},
      // 20 % + 12 x 5/12 % = 25 %.
      {"48 months early", 63, 1000, -250, 0},
      {"36 months early: 20 %", 64, 1000, -200, 0},
      // 24 x 5/9 % = 13.33 %: 133.33 truncated.
      {"24 months early, truncated", 65, 1000, -133, 0},
      // 12 x 5/9 % = 6.67 %: 66.67 truncated toward 0.
      {"12 months early, truncated", 66, 1000, -66, 0},
      {"at full retirement age", 67, 1000, 0, 0},
      // 12 x 2/3 % = 8 %.
      {"one year late", 68, 1000, 0, 80},
      // 36 x 2/3 % = 24 %: 124 % of the benefit at 70.
      {"three years late", 70, 1000, 0, 240},
      // 1001 x 30 % = 300.3.
      {"an odd benefit, truncated", 62, 1001, -300, 0},
      // 1234 x 8 % = 98.72, rounded.
      {"a credit is rounded", 68, 1234, 0, 99},
  };
  for (const StartCase& c : cases) {
    Plan plan = Plan2026();
    plan.inputs.retirementAge = c.retirementAge;
    plan.inputs.monthlyBenefit = c.monthlyBenefit;
    ComputeBenefitRules2026(plan);
    EXPECT_EQ(plan.inputs.birthYear, 1964) << c.source;
    EXPECT_EQ(plan.inputs.normalRetirementAge, 67) << c.source;
    EXPECT_EQ(plan.inputs.earlyReduction, c.earlyReduction) << c.source;
    EXPECT_EQ(plan.inputs.lateCredit, c.lateCredit) << c.source;
  }
}

TEST(BenefitRules2026, FullRetirementAge66GivesSeventyFivePercentAndThirtyFive) {
  const BenefitLaw& law = BenefitLawOf2026();
  // 48 months early from 66: 36 x 5/9 % + 12 x 5/12 % = 25 %, so 75 % of the benefit.
  EXPECT_EQ(OwnBenefitReduction(law, 1000, 48), -250);
  // The spouse's half of 1000 at 62 with full age 66: 36 x 25/36 % + 12 x 5/12 % = 30 %
  // of 500 = 150, leaving 350, 35 % of the worker's benefit.
  EXPECT_EQ(SpouseBenefitReduction(law, 500, 48), -150);
  // 60 months from 67: 25 % + 24 x 5/12 % = 35 % of 500 = 175, leaving 325 (32.5 %).
  EXPECT_EQ(SpouseBenefitReduction(law, 500, 60), -175);
  // 12 months: 25/36 % x 12 = 8.33 % of 500 = 41.67, rounded to 42.
  EXPECT_EQ(SpouseBenefitReduction(law, 500, 12), -42);
  EXPECT_EQ(SpouseBenefitReduction(law, 500, 0), 0);
}

TEST(BenefitRules2026, SpouseReductionCountsFromTheSpousesOwnFullAgeWhenBothHaveStarted) {
  struct SpouseCase {
    const char* source;
    int16_t spouseAge, spouseRetirementAge, retirementAge;
    int16_t spouseNormalRetirementAge, spouseEarlyReduction;
  };
  const SpouseCase cases[] = {
      // Spouse born 1966 (full age 67) starting at 62 once the worker has: 60 months.
      {"32.5 % at 62", 60, 62, 62, 67, -175},
      // The worker starts at 64 when the spouse is 62, so the spouse benefit starts at
      // the spouse's 62 still: 60 months.
      {"worker 2 years older starts later", 60, 62, 64, 67, -175},
      // The worker starts at 66, the spouse is 64 then: 36 months, 25 % of 500.
      {"the later start counts", 60, 62, 66, 67, -125},
      // Born 1956: full age 66y4m, first whole age 67; at 70 nothing is reduced and
      // no credit is paid on a spouse benefit.
      {"spouse of 70, past full age", 70, 70, 62, 67, 0},
      // A spouse 4 years older (born 1960, full age 67) starting at 66 with the worker's
      // start at 62: 12 months, 8.33 % of 500 = 41.67, rounded to 42.
      {"spouse older than the worker", 66, 66, 62, 67, -42},
      // Born 1958: full age 66y8m, first whole age 67; starting at 68 is past it.
      {"spouse of 68 born 1958", 68, 68, 62, 67, 0},
  };
  for (const SpouseCase& c : cases) {
    Plan plan = Plan2026();
    MarrySpouse(plan, c.spouseAge, c.spouseRetirementAge, 90);
    plan.inputs.retirementAge = c.retirementAge;
    ComputeBenefitRules2026(plan);
    EXPECT_EQ(plan.inputs.spouseNormalRetirementAge, c.spouseNormalRetirementAge) << c.source;
    EXPECT_EQ(plan.inputs.spouseEarlyReduction, c.spouseEarlyReduction) << c.source;
  }
}

TEST(BenefitRules2026, DeemedFilingLeavesOnlyTheExcessOnTheWorkersRecord) {
  const struct {
    const char* source;
    int16_t monthlyBenefit, spouseOwnBenefit;
    int onRecord;
  } cases[] = {
      {"no own benefit: the whole half", 1000, 0, 500},
      {"own benefit below half: the excess", 1000, 300, 200},
      {"own benefit above half: nothing", 1000, 600, 0},
      // Half of 1001 is 500.5, a tie, rounded to the even 500; of 1003, 502.
      {"a half dollar goes to the even dollar", 1001, 0, 500},
      {"and up when that is even", 1003, 0, 502},
  };
  for (const auto& c : cases) {
    Plan plan = Plan2026();
    plan.inputs.monthlyBenefit = c.monthlyBenefit;
    plan.inputs.spouseOwnBenefit = c.spouseOwnBenefit;
    EXPECT_EQ(SpouseBenefitOnRecord(plan.inputs), c.onRecord) << c.source;
  }
}

TEST(BenefitRules2026, FullRetirementAgesInMonthsByBirthYear) {
  const BenefitLaw& law = BenefitLawOf2026();
  const struct {
    int birthYear, months, survivorMonths;
  } cases[] = {
      {1954, 66 * 12, 66 * 12},          {1955, 66 * 12 + 2, 66 * 12},
      {1956, 66 * 12 + 4, 66 * 12},      {1957, 66 * 12 + 6, 66 * 12 + 2},
      {1959, 66 * 12 + 10, 66 * 12 + 6}, {1960, 67 * 12, 66 * 12 + 8},
      {1961, 67 * 12, 66 * 12 + 10},     {1962, 67 * 12, 67 * 12},
      {2007, 67 * 12, 67 * 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValueForYear(law.fullRetirementAge, c.birthYear), c.months) << c.birthYear;
    EXPECT_EQ(ValueForYear(law.survivorFullRetirementAge, c.birthYear), c.survivorMonths)
        << c.birthYear;
  }
  EXPECT_EQ(FirstWholeAgeFrom(67 * 12), 67);
  EXPECT_EQ(FirstWholeAgeFrom(66 * 12 + 2), 67);
  EXPECT_EQ(FirstWholeAgeFrom(66 * 12), 66);
}

}  // namespace
}  // namespace velmora
