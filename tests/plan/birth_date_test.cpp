// Dates of birth and the months the law reads from them: a person attains an age on the
// day before the birthday (20 CFR 404.2(c)(4)); own and spouse benefits are paid from the
// first month of 62 throughout (20 CFR 404.311(b), 404.330(c), POMS RS 00201.001C).

#include "plan/birth_date.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct TextCase {
  const char* name;
  const char* text;
  const char* reason;  // null for a date
};

const TextCase kTexts[] = {
    {"PlainDate", "1965-05-03", nullptr},
    {"LeapDayOf2000", "2000-02-29", nullptr},
    {"LastDayOfTheYear", "1959-12-31", nullptr},
    {"OneDigitMonth", "1965-5-03", "must be a date of the form YYYY-MM-DD, such as 1965-05-03"},
    {"Slashes", "1965/05/03", "must be a date of the form YYYY-MM-DD, such as 1965-05-03"},
    {"Empty", "", "must be a date of the form YYYY-MM-DD, such as 1965-05-03"},
    {"SignedMonth", "1965-+5-03", "must be a date of the form YYYY-MM-DD, such as 1965-05-03"},
    {"LettersInTheDay", "1965-05-3x", "must be a date of the form YYYY-MM-DD, such as 1965-05-03"},
    {"TimeAfterIt", "1965-05-03T10", "must be a date of the form YYYY-MM-DD, such as 1965-05-03"},
    {"YearZero", "0000-05-03", "has no year 0000: the years run from 0001"},
    {"MonthThirteen", "1965-13-01", "has no month 13: the months run from 01 to 12"},
    {"MonthZero", "1965-00-10", "has no month 00: the months run from 01 to 12"},
    {"DayZero", "1965-05-00", "has no day 00: the days of a month run from 01"},
    {"ThirtyFirstOfApril", "1965-04-31", "April 1965 has 30 days, not 31"},
    {"LeapDayOfACommonYear", "1965-02-29",
     "February 1965 has 28 days, not 29 (1965 is not a leap year)"},
    // A century is a leap year only when divisible by 400.
    {"LeapDayOf1900", "1900-02-29", "February 1900 has 28 days, not 29 (1900 is not a leap year)"},
    {"ThirtiethOfFebruary", "2000-02-30", "February 2000 has 29 days, not 30"},
};

class ReadingABirthDate : public testing::TestWithParam<TextCase> {};

TEST_P(ReadingABirthDate, ReadsADateOrSaysWhyNot) {
  const TextCase& c = GetParam();
  const std::variant<BirthDate, std::string> read = ParseBirthDate(c.text);
  if (c.reason == nullptr) {
    ASSERT_TRUE(std::holds_alternative<BirthDate>(read)) << std::get<std::string>(read);
    EXPECT_EQ(BirthDateText(std::get<BirthDate>(read)), c.text);
  } else {
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), c.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingABirthDate, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<TextCase>& c) { return c.param.name; });

struct AttainingCase {
  const char* name;
  BirthDate birth;
  int years, months;
  Month attained;
};

const AttainingCase kAttaining[] = {
    // SSR 63-15: born 1 December 1944, attained 18 on 30 November 1962.
    {"Ssr63Dash15EighteenInNovember", {1944, 12, 1}, 18, 0, MonthOf(1962, 11)},
    // POMS RS 00201.001C: born 1 September 1919, attained 62 on 31 August 1981.
    {"Rs00201Dot001SixtyTwoInAugust", {1919, 9, 1}, 62, 0, MonthOf(1981, 8)},
    // The sheet: born 1965-05-03 attains 62 on 2027-05-02; born on the 1st, on 30 April.
    {"BornOnTheThirdInTheBirthdayMonth", {1965, 5, 3}, 62, 0, MonthOf(2027, 5)},
    {"BornOnTheSecondInTheBirthdayMonth", {1965, 5, 2}, 62, 0, MonthOf(2027, 5)},
    {"BornOnTheFirstInTheMonthBefore", {1965, 5, 1}, 62, 0, MonthOf(2027, 4)},
    // The sheet: born 1960-06-15, 68 and 5 months is November 2028, 70 is June 2030.
    {"SixtyEightAndFiveMonths", {1960, 6, 15}, 68, 5, MonthOf(2028, 11)},
    {"Seventy", {1960, 6, 15}, 70, 0, MonthOf(2030, 6)},
    // Born 1 January 1960: 66 and 10 months on 31 October 2026.
    {"BornOnNewYearsDay", {1960, 1, 1}, 66, 10, MonthOf(2026, 10)},
    // Born on the 31st: the months on are counted from the month of birth.
    {"BornOnTheThirtyFirst", {1964, 12, 31}, 66, 2, MonthOf(2031, 2)},
};

class AttainingAnAge : public testing::TestWithParam<AttainingCase> {};

TEST_P(AttainingAnAge, IsTheMonthOfTheDayBeforeTheBirthday) {
  const AttainingCase& c = GetParam();
  EXPECT_EQ(MonthName(MonthOfAttaining(c.birth, 12 * c.years + c.months)), MonthName(c.attained));
}

INSTANTIATE_TEST_SUITE_P(Sources, AttainingAnAge, testing::ValuesIn(kAttaining),
                         [](const testing::TestParamInfo<AttainingCase>& c) {
                           return c.param.name;
                         });

TEST(BirthDate, FirstMonthOfSixtyTwoThroughout) {
  const struct {
    BirthDate birth;
    Month first;
  } cases[] = {
      // The sheet's anchors: born 1965-05-03, June 2027; on the 2nd or the 1st, May 2027.
      {{1965, 5, 3}, MonthOf(2027, 6)},
      {{1965, 5, 2}, MonthOf(2027, 5)},
      {{1965, 5, 1}, MonthOf(2027, 5)},
      {{1964, 12, 31}, MonthOf(2027, 1)},
      // Born 1 January: 62 on 31 December, 62 throughout January.
      {{1965, 1, 1}, MonthOf(2027, 1)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MonthName(FirstMonthThroughout(c.birth, 62)), MonthName(c.first))
        << BirthDateText(c.birth);
  }
}

TEST(BirthDate, TheTablesCountNewYearsDayAsTheYearBefore) {
  // 20 CFR 404.409: the rows of the table run from 2 January to 1 January.
  const struct {
    BirthDate birth;
    int year;
  } cases[] = {
      {{1960, 1, 1}, 1959}, {{1960, 1, 2}, 1960}, {{1960, 3, 1}, 1960}, {{1959, 12, 31}, 1959}};
  for (const auto& c : cases) EXPECT_EQ(TableBirthYear(c.birth), c.year) << BirthDateText(c.birth);
}

TEST(BirthDate, OneKnownByTheAgeAloneAttainsEachAgeOnNewYearsDay) {
  const BirthDate birth = BirthDateOfAge(2027, 62);
  EXPECT_EQ(BirthDateText(birth), "1965-01-02");
  EXPECT_EQ(TableBirthYear(birth), 1965);
  EXPECT_EQ(MonthName(MonthOfAttaining(birth, 62 * 12)), "January 2027");
  EXPECT_EQ(MonthName(FirstMonthThroughout(birth, 62)), "January 2027");
  EXPECT_EQ(MonthName(MonthOfAttaining(birth, 70 * 12 - 1)), "December 2034");
}

}  // namespace
}  // namespace velmora
