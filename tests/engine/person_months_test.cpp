// The months of a life the monthly amounts read, from the sheet's anchors and the worked
// example of POMS RS 00615.301 (a widow born 6/15/1940: full retirement age 65 and 2
// months, 62 months from 60 to it).

#include "engine/person_months.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct MonthsCase {
  const char* name;
  BirthDate birth;
  Month firstOwn, fullRetirement, lastCredit, firstSurvivor, survivorFullRetirement;
  int survivorReductionMonths;
  Fraction creditPercentAMonth;
};

const MonthsCase kCases[] = {
    {"Born1965May3",
     {1965, 5, 3},
     MonthOf(2027, 6),
     MonthOf(2032, 5),
     MonthOf(2035, 5),
     MonthOf(2025, 5),
     MonthOf(2032, 5),
     84,
     {2, 3}},
    {"Born1965May1",
     {1965, 5, 1},
     MonthOf(2027, 5),
     MonthOf(2032, 4),
     MonthOf(2035, 4),
     MonthOf(2025, 4),
     MonthOf(2032, 4),
     84,
     {2, 3}},
    // Full retirement age 67, survivor full retirement age 66 and 8 months.
    {"Born1960Jun15",
     {1960, 6, 15},
     MonthOf(2022, 7),
     MonthOf(2027, 6),
     MonthOf(2030, 6),
     MonthOf(2020, 6),
     MonthOf(2027, 2),
     80,
     {2, 3}},
    // Counted as born in 1959: 66 and 10 months, survivors 66 and 6 months.
    {"Born1960Jan1",
     {1960, 1, 1},
     MonthOf(2022, 1),
     MonthOf(2026, 10),
     MonthOf(2029, 12),
     MonthOf(2019, 12),
     MonthOf(2026, 6),
     78,
     {2, 3}},
    {"Rs00615Dot301WidowBorn1940Jun15",
     {1940, 6, 15},
     MonthOf(2002, 7),
     MonthOf(2005, 12),
     MonthOf(2010, 6),
     MonthOf(2000, 6),
     MonthOf(2005, 8),
     62,
     {7, 12}},
};

class PersonMonthsTest : public testing::TestWithParam<MonthsCase> {};

TEST_P(PersonMonthsTest, FollowTheBirthDateAndTheLawOfItsYear) {
  const MonthsCase& c = GetParam();
  const PersonMonths months = PersonMonthsOf(BenefitLawOf2027(), c.birth);
  EXPECT_EQ(MonthName(months.firstOwn), MonthName(c.firstOwn));
  EXPECT_EQ(MonthName(months.fullRetirement), MonthName(c.fullRetirement));
  EXPECT_EQ(MonthName(months.lastCredit), MonthName(c.lastCredit));
  EXPECT_EQ(MonthName(months.firstSurvivor), MonthName(c.firstSurvivor));
  EXPECT_EQ(MonthName(months.survivorFullRetirement), MonthName(c.survivorFullRetirement));
  EXPECT_EQ(months.survivorReductionMonths, c.survivorReductionMonths);
  EXPECT_EQ(months.creditPercentAMonth, c.creditPercentAMonth);
}

INSTANTIATE_TEST_SUITE_P(Births, PersonMonthsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MonthsCase>& c) { return c.param.name; });

TEST(PersonMonths, AStartAtAnAgeIsTheMonthOfAttainingItWithinTheClaimMonths) {
  const struct {
    BirthDate birth;
    int years, months;
    Month today, start;
  } cases[] = {
      // The sheet: 68 and 5 months is November 2028, 70 June 2030.
      {{1960, 6, 15}, 68, 5, MonthOf(2027, 1), MonthOf(2028, 11)},
      {{1960, 6, 15}, 70, 0, MonthOf(2027, 1), MonthOf(2030, 6)},
      {{1960, 6, 15}, 70, 5, MonthOf(2027, 1), MonthOf(2030, 6)},
      // 62 is attained in May 2027 and April 2027, but is first throughout in June and May.
      {{1965, 5, 3}, 62, 0, MonthOf(2027, 1), MonthOf(2027, 6)},
      {{1965, 5, 1}, 62, 0, MonthOf(2027, 1), MonthOf(2027, 5)},
      // 66 in June 2026 is past in January 2027: the start is today's month.
      {{1960, 6, 15}, 66, 0, MonthOf(2027, 1), MonthOf(2027, 1)},
      // Known by the age alone: a whole age is a January start.
      {BirthDateOfAge(2027, 62), 62, 0, MonthOf(2027, 1), MonthOf(2027, 1)},
      {BirthDateOfAge(2027, 62), 66, 4, MonthOf(2027, 1), MonthOf(2031, 5)},
  };
  for (const auto& c : cases) {
    const PersonMonths months = PersonMonthsOf(BenefitLawOf2027(), c.birth);
    EXPECT_EQ(MonthName(StartMonth(c.birth, months, 12 * c.years + c.months, c.today)),
              MonthName(c.start))
        << BirthDateText(c.birth) << " at " << c.years << " and " << c.months;
  }
}

TEST(PersonMonths, DeathIsInTheMonthOfAttainingTheAgeAfterTheLastYear) {
  EXPECT_EQ(MonthName(DeathMonth({1960, 6, 15}, 85)), "June 2046");
  // With a 2 January birth the death falls in January after the last year of life.
  EXPECT_EQ(MonthName(DeathMonth(BirthDateOfAge(2027, 62), 85)), "January 2051");
}

}  // namespace
}  // namespace velmora
