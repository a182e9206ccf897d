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

}  // namespace
}  // namespace velmora
