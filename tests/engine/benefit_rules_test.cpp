#include "engine/benefit_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "plan_fixture.h"

namespace velmora {
namespace {

void RunRules(Plan& plan) {
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
}

TEST(NormalRetirementAge, FollowsTheBirthYearWithTiesToEven) {
  struct Case {
    int16_t currentAge;
    int16_t birthYear;
    int16_t normalAge;
  } cases[] = {
      {65, 1929, 65}, {57, 1937, 65},  // 1937 and earlier
      {56, 1938, 65}, {55, 1939, 65},  // 65.17, 65.33
      {54, 1940, 66},                  // 65.5 goes to the even 66
      {52, 1942, 66},                  // 65.83
      {51, 1943, 66}, {40, 1954, 66},  // 1943 to 1954
      {39, 1955, 66},                  // 66.17
      {37, 1957, 66},                  // 66.5 goes to the even 66
      {36, 1958, 67},                  // 66.67
      {35, 1959, 67}, {34, 1960, 67}, {19, 1975, 67},
  };
  for (const Case& c : cases) {
    Plan plan = StartUpPlan();
    plan.inputs.currentAge = c.currentAge;
    ComputeNormalRetirementAges(plan);
    EXPECT_EQ(plan.inputs.birthYear, c.birthYear) << c.currentAge;
    EXPECT_EQ(plan.inputs.normalRetirementAge, c.normalAge) << c.currentAge;
  }
}

TEST(NormalRetirementAge, SpouseGetsTheirOwnOnlyWhileMarried) {
  Plan plan = StartUpPlan();
  MarrySpouse(plan, 54, 62, 90);
  ComputeNormalRetirementAges(plan);
  EXPECT_EQ(plan.inputs.spouseBirthYear, 1940);
  EXPECT_EQ(plan.inputs.spouseNormalRetirementAge, 66);
  EXPECT_EQ(plan.inputs.normalRetirementAge, 65);

  plan.inputs.spouseAge = 0;
  ComputeNormalRetirementAges(plan);
  EXPECT_EQ(plan.inputs.spouseNormalRetirementAge, 0);
  EXPECT_EQ(plan.inputs.spouseBirthYear, 1940);  // left as it was
}

// A worker of the given age in 1994 who starts the OPTION CASE at retirementAge.
struct StartCase {
  int16_t currentAge, retirementAge, monthlyBenefit, expected;
};

PlanInputs InputsAfterRules(const StartCase& c) {
  Plan plan = StartUpPlan();
  plan.inputs.currentAge = c.currentAge;
  plan.inputs.retirementAge = c.retirementAge;
  plan.inputs.monthlyBenefit = c.monthlyBenefit;
  RunRules(plan);
  return plan.inputs;
}

std::string Describe(const StartCase& c) {
  return "worker " + std::to_string(c.currentAge) + " starting at " +
         std::to_string(c.retirementAge) + " on " + std::to_string(c.monthlyBenefit);
}

TEST(EarlyReduction, FiveNinthsOfOnePercentAMonthTruncated) {
  const StartCase cases[] = {
      {62, 62, 1000, -200},     // 36 months before 65
      {50, 62, 1000, -266},     // 48 months before 66: -266.67
      {30, 62, 1000, -333},     // 60 months before 67
      {62, 64, 1000, -66},      // 12 months: -66.67
      {62, 65, 1000, 0},        // at the normal age
      {62, 68, 1000, 0},        // late
      {62, 62, -1000, 200},     // a negative base turns the sign
      {30, 62, 9999, -3333},    // 9999 x 60 x 5/9 % is 3333.00001
      {30, 62, -32768, 10922},  // 10922.67 truncated toward zero
  };
  for (const StartCase& c : cases) {
    EXPECT_EQ(InputsAfterRules(c).earlyReduction, c.expected) << Describe(c);
  }
}

TEST(LateCredit, RateOfTheYearOfReaching65RoundedToTheDollar) {
  const StartCase cases[] = {
      {62, 70, 1000, 250},  // 65 in 1997, 5 %: 249.99998 rounds to 250
      {62, 66, 1000, 50},    {62, 65, 1000, 0}, {62, 62, 1000, 0},  // early
      {30, 70, 1000, 240},  // 65 in 2029, 8 %, 36 months after 67
      {65, 70, 1000, 225},  // 65 in 1994, 4.5 %
      {54, 70, 1000, 280},  // 65 in 2005, 7 %, 48 months after 66
      {62, 72, 1000, 250},  // no more than 60 months count
      {62, 70, -1000, -250},
  };
  for (const StartCase& c : cases) {
    EXPECT_EQ(InputsAfterRules(c).lateCredit, c.expected) << Describe(c);
  }
}

TEST(LateCredit, EarlierYearsOfReaching65HaveLowerRates) {
  // A worker of 62 reaches 65 three years on and, born by 1937, has the normal age 65.
  struct Case {
    int16_t currentYear;
    int16_t expected;  // 1000 a month, 60 months late
  } cases[] = {{1975, 50},  {1985, 150}, {1987, 175}, {1989, 200},
               {1995, 275}, {1997, 300}, {1999, 325}};
  for (const Case& c : cases) {
    Plan plan = StartUpPlan();
    plan.inputs.currentYear = c.currentYear;
    plan.inputs.retirementAge = 70;
    RunRules(plan);
    EXPECT_EQ(plan.inputs.lateCredit, c.expected) << c.currentYear;
  }
}

TEST(SpouseEarlyReduction, MeasuredFrom65OnTheRoundedHalfBenefit) {
  struct Case {
    int16_t monthlyBenefit, spouseAge, spouseRetirementAge, expected;
  } cases[] = {
      {1000, 60, 62, -125},
      {1000, 60, 63, -83},
      {1000, 60, 64, -42},  // -41.67
      {1000, 60, 65, 0},
      {1000, 60, 70, 0},
      {1000, 0, 0, 0},       // not married
      {1000, 50, 62, -125},  // 36 months also when the spouse's normal age is 66
      {1001, 60, 62, -125},  // half of 1001 is 500
      // Half of 1005 is 502 (ties to even), and 502 x 36 x 0.006944444 is 125.49999;
      // 502.5, or the float nearest 1/144, would give -126.
      {1005, 60, 62, -125},
      {5, 60, 62, 0},  // half 2, -0.49999997
  };
  for (const Case& c : cases) {
    Plan plan = StartUpPlan();
    plan.inputs.monthlyBenefit = c.monthlyBenefit;
    if (c.spouseAge > 0) MarrySpouse(plan, c.spouseAge, c.spouseRetirementAge, 90);
    RunRules(plan);
    EXPECT_EQ(plan.inputs.spouseEarlyReduction, c.expected)
        << c.monthlyBenefit << " " << c.spouseAge << " " << c.spouseRetirementAge;
  }
}

}  // namespace
}  // namespace velmora
