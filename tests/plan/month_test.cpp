// Months as counts, their names, and today's month of a rule set: the clock's month in
// the rule set's year, else January of it.

#include "plan/month.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

TEST(Month, CountsAcrossTheTurnOfAYear) {
  const Month november = MonthOf(2028, 11);
  EXPECT_EQ(november.Year(), 2028);
  EXPECT_EQ(november.Number(), 11);
  EXPECT_EQ(MonthName(november), "November 2028");
  EXPECT_EQ(MonthName(november + 2), "January 2029");
  EXPECT_EQ(MonthName(JanuaryOf(2027) - 1), "December 2026");
  // From FRA in June 2027 to a start in November 2028.
  EXPECT_EQ(november - MonthOf(2027, 6), 17);
  EXPECT_EQ(MonthOf(2027, 6) - november, -17);
  EXPECT_LT(MonthOf(2027, 12), JanuaryOf(2028));
}

TEST(Month, ReadsAMonthOrSaysWhyNot) {
  const struct {
    const char* text;
    const char* reason;  // null for a month
  } cases[] = {
      {"2028-11", nullptr},
      {"0001-01", nullptr},
      {"2028-1", "must be a month of the form YYYY-MM, such as 2027-01"},
      {"2028-11-01", "must be a month of the form YYYY-MM, such as 2027-01"},
      {"2028/11", "must be a month of the form YYYY-MM, such as 2027-01"},
      {"-028-11", "must be a month of the form YYYY-MM, such as 2027-01"},
      {"", "must be a month of the form YYYY-MM, such as 2027-01"},
      {"0000-11", "has no year 0000: the years run from 0001"},
      {"2028-13", "has no month 13: the months run from 01 to 12"},
      {"2028-00", "has no month 00: the months run from 01 to 12"},
  };
  for (const auto& c : cases) {
    const std::variant<Month, std::string> read = ParseMonth(c.text);
    if (c.reason == nullptr) {
      ASSERT_TRUE(std::holds_alternative<Month>(read)) << c.text;
      EXPECT_EQ(MonthText(std::get<Month>(read)), c.text);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
      EXPECT_EQ(std::get<std::string>(read), c.reason) << c.text;
    }
  }
}

TEST(Month, TodayIsTheClocksMonthWithinTheRuleSetsYear) {
  const struct {
    const char* clock;
    std::time_t seconds;  // since 1970 in UTC
    int ruleYear;
    const char* today;
  } cases[] = {
      {"2027-01-03 11:00", 1798974000, 2027, "January 2027"},
      {"2027-11-15 00:00", 1826236800, 2027, "November 2027"},
      {"2027-01-01 00:00", 1798761600, 2027, "January 2027"},
      {"2027-12-31 23:59:59", 1830297599, 2027, "December 2027"},
      {"2028-01-01 00:00, a year late", 1830297600, 2027, "January 2027"},
      {"2026-12-31 23:59:59, a year early", 1798761599, 2027, "January 2027"},
      {"2026-07-01 under the rules of 2026", 1782864000, 2026, "July 2026"},
      {"before 1970", -86400, 2026, "January 2026"},
      {"past the year 9999", std::numeric_limits<std::time_t>::max(), 2026, "January 2026"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MonthName(TodayMonth(c.seconds, c.ruleYear)), c.today) << c.clock;
}

}  // namespace
}  // namespace velmora
