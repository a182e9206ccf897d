// The monthly figures of the 2026 rules: reductions of 5/9 of 1 % for the first 36
// months and 5/12 of 1 % beyond (POMS RS 00615.201), credits of 2/3 of 1 % a month
// (RS 00615.690), the spouse's 25/36 and 5/12 of 1 % from the spouse's own full age
// (RS 00615.305), full retirement ages by birth year (handbook 720, 724). Every monthly
// benefit is paid as SSA pays it, the exact amount truncated to the whole dollar
// (handbook 738, POMS RS 00601.020), and the figures are the paid amount less the
// unreduced one.

#include <gtest/gtest.h>

#include "engine/current_benefit_rules.h"
#include "engine/monthly_amounts.h"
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
      // 24 x 5/9 % = 13.33 %: 866.67 is paid as 866.
      {"24 months early, the benefit truncated", 65, 1000, -134, 0},
      // 12 x 5/9 % = 6.67 %: 933.33 is paid as 933.
      {"12 months early, the benefit truncated", 66, 1000, -67, 0},
      {"at full retirement age", 67, 1000, 0, 0},
      // 12 x 2/3 % = 8 %.
      {"one year late", 68, 1000, 0, 80},
      // 36 x 2/3 % = 24 %: 124 % of the benefit at 70.
      {"three years late", 70, 1000, 0, 240},
      // 70 % of 1001 = 700.70, paid as 700.
      {"an odd benefit, truncated", 62, 1001, -301, 0},
      // 108 % of 1234 = 1332.72, paid as 1332.
      {"a credit is truncated too", 68, 1234, 0, 98},
      // On $3,333 (handbook 738): 2,333.10 at 62, 2,888.60 at 65, 3,599.64 at 68,
      // 4,132.92 at 70, each paid as the whole dollar below.
      {"$3,333 at 62: 2,333", 62, 3333, -1000, 0},
      {"$3,333 at 65: 2,888", 65, 3333, -445, 0},
      {"$3,333 at 68: 3,599", 68, 3333, 0, 266},
      {"$3,333 at 70: 4,132", 70, 3333, 0, 799},
      // A negative benefit is mirrored: -700.70 is paid as -700.
      {"a negative benefit, truncated toward zero", 62, -1001, 301, 0},
  };
  for (const StartCase& c : cases) {
    Plan plan = Plan2026();
    plan.inputs.retirementAge = c.retirementAge;
    plan.inputs.monthlyBenefit = c.monthlyBenefit;
    ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
    EXPECT_EQ(plan.inputs.birthYear, 1964) << c.source;
    EXPECT_EQ(plan.inputs.normalRetirementAge, 67) << c.source;
    EXPECT_EQ(plan.inputs.earlyReduction, c.earlyReduction) << c.source;
    EXPECT_EQ(plan.inputs.lateCredit, c.lateCredit) << c.source;
  }
}

TEST(BenefitRules2026, FullRetirementAge66GivesSeventyFivePercentAndThirtyFive) {
  const BenefitLaw& law = BenefitLawOf2026();
  // 48 months early from 66: 36 x 5/9 % + 12 x 5/12 % = 25 %, so 75 % of the benefit.
  EXPECT_EQ(Paid(ReducedAmount(law.ownReduction, 1000, 48)), 750);
  // The spouse's half of 1000 (1000 half dollars) at 62 with full age 66: 36 x 25/36 % +
  // 12 x 5/12 % = 30 % of 500, leaving 350, 35 % of the worker's benefit.
  EXPECT_EQ(Paid(ReducedAmount(law.spouseReduction, Fraction(1000, 2), 48)), 350);
  // 60 months from 67: 25 % + 24 x 5/12 % = 35 % of 500, leaving 325 (32.5 %).
  EXPECT_EQ(Paid(ReducedAmount(law.spouseReduction, Fraction(1000, 2), 60)), 325);
  // 12 months: 25/36 % x 12 = 8.33 % off 500 leaves 458.33, paid as 458.
  EXPECT_EQ(Paid(ReducedAmount(law.spouseReduction, Fraction(1000, 2), 12)), 458);
  EXPECT_EQ(Paid(ReducedAmount(law.spouseReduction, Fraction(1000, 2), 0)), 500);
  // Half of $3,333 is 1,666.50, paid as 1,666 at full age (handbook 738); 36
  // months early it is 75 % of that, 1,249.875, paid as 1,249.
  EXPECT_EQ(Paid(ReducedAmount(law.spouseReduction, Fraction(3333, 2), 0)), 1666);
  EXPECT_EQ(Paid(ReducedAmount(law.spouseReduction, Fraction(3333, 2), 36)), 1249);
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
    ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
    EXPECT_EQ(plan.inputs.spouseNormalRetirementAge, c.spouseNormalRetirementAge) << c.source;
    EXPECT_EQ(plan.inputs.spouseEarlyReduction, c.spouseEarlyReduction) << c.source;
  }
}

TEST(BenefitRules2026, SpouseReductionIsTheOwnAndTheSpouseBenefitsReductions) {
  const struct {
    const char* source;
    int16_t monthlyBenefit, spouseOwnBenefit, spouseRetirementAge;
    int16_t spouseEarlyReduction;
  } cases[] = {
      // Half of $3,333 at the spouse's full age: 1,666 paid, 1,666 whole: nothing.
      {"$3,333 at full age", 3333, 0, 67, 0},
      // At 64: 1,249 paid against 1,666.
      {"$3,333 at 64", 3333, 0, 64, -417},
      // $1,100 started at 68 on $2,400: the excess of $12 is unreduced.
      {"credits absorb the excess", 2400, 1100, 68, 0},
      // $1,100 started at 62 on $2,400: the excess is $100 over the benefit at full
      // age, 35 % off: 65, $35 less. The own benefit, 60 months early, is 30 % off
      // (36 x 5/9 % + 24 x 5/12 %): $770, $330 less. The whole reduction is $365.
      {"a reduced own benefit leaves the excess over the full one", 2400, 1100, 62, -365},
      // $1,100 started at 63 (48 months early, 25 % off: $825, $275 less) on $3,000:
      // the excess of $400 is 30 % off (36 x 25/36 % + 12 x 5/12 %), $280 paid, $120 less.
      {"a spouse of 63 loses on both benefits", 3000, 1100, 63, -395},
  };
  for (const auto& c : cases) {
    Plan plan = Plan2026();
    plan.inputs.monthlyBenefit = c.monthlyBenefit;
    plan.inputs.spouseOwnBenefit = c.spouseOwnBenefit;
    MarrySpouse(plan, 62, c.spouseRetirementAge, 90);
    ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
    EXPECT_EQ(plan.inputs.spouseEarlyReduction, c.spouseEarlyReduction) << c.source;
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
