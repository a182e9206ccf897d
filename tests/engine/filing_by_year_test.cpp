// The filing of each calendar year for the household by month: jointly up to and
// including the year of the first death (IRC 6013(a)(2)), single from the year after,
// with the persons of 65 or over at the end of the year who lived in it (the household
// sheet's "Tax and the survivor's years").

#include "engine/filing_by_year.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "plan/month.h"

namespace velmora {
namespace {

// Person 0 attains 65 in May 2030 and dies in August 2040; person 1 attains 65 in
// December 2032 and dies in March 2050.
constexpr std::array<FilingPerson, 2> kCouple{{
    {MonthOf(2030, 5), MonthOf(2040, 8)},
    {MonthOf(2032, 12), MonthOf(2050, 3)},
}};

struct FilingCase {
  const char* name;
  int year;
  bool jointly;
  int olderPersons;
};

const FilingCase kFilingCases[] = {
    {"BothUnder65", 2029, true, 0},
    {"OneAttains65InTheYear", 2030, true, 1},
    {"SixtyFiveInDecemberCounts", 2032, true, 2},
    {"TheYearOfTheFirstDeathIsJoint", 2040, true, 2},
    {"SingleFromTheYearAfter", 2041, false, 1},
    {"TheLastYearOfTheSurvivor", 2050, false, 1},
};

class FilingOfYearTest : public testing::TestWithParam<FilingCase> {};

TEST_P(FilingOfYearTest, JointThroughTheYearOfTheFirstDeath) {
  const FilingCase& c = GetParam();
  const YearFiling filing = FilingOfYear(c.year, kCouple);
  EXPECT_EQ(filing.jointly, c.jointly);
  EXPECT_EQ(filing.olderPersons, c.olderPersons);
}

INSTANTIATE_TEST_SUITE_P(Irc6013, FilingOfYearTest, testing::ValuesIn(kFilingCases),
                         [](const testing::TestParamInfo<FilingCase>& filingCase) {
                           return std::string(filingCase.param.name);
                         });

TEST(FilingOfYear, ADeathInJanuaryAfterTheLastYearOfLifeKeepsThatYearJoint) {
  // Born 2 January: a life expectancy of 80 reached in 2045 ends in January 2046.
  const std::array<FilingPerson, 2> couple{{
      {MonthOf(2030, 1), MonthOf(2046, 1)},
      {MonthOf(2031, 1), MonthOf(2060, 1)},
  }};
  EXPECT_TRUE(FilingOfYear(2046, couple).jointly);
  EXPECT_EQ(FilingOfYear(2046, couple).olderPersons, 2);
  EXPECT_FALSE(FilingOfYear(2047, couple).jointly);
}

TEST(FilingOfYear, OnePersonFilesSingle) {
  const std::array<FilingPerson, 1> single{{{MonthOf(2030, 5), MonthOf(2040, 8)}}};
  EXPECT_FALSE(FilingOfYear(2029, single).jointly);
  EXPECT_EQ(FilingOfYear(2030, single).olderPersons, 1);
}

}  // namespace
}  // namespace velmora
