#pragma once
// A calendar month as a count of months, year x 12 + the month's index (January 0), so
// that the months of a household are counted and compared as whole numbers: the months
// from a start to a full retirement age are one subtraction.

#include <compare>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

struct Month {
  int count = 0;

  constexpr int Year() const { return count / 12; }
  constexpr int Number() const { return count % 12 + 1; }  // January 1, December 12

  friend constexpr auto operator<=>(Month a, Month b) = default;
};

// number is 1 for January to 12 for December.
constexpr Month MonthOf(int year, int number) {
  return {year * 12 + number - 1};
}

constexpr Month JanuaryOf(int year) {
  return MonthOf(year, 1);
}

constexpr Month operator+(Month month, int months) {
  return {month.count + months};
}

constexpr Month operator-(Month month, int months) {
  return {month.count - months};
}

// The months from `from` to `to`, negative when `to` comes first.
constexpr int operator-(Month to, Month from) {
  return to.count - from.count;
}

// "November 2028".
std::string MonthName(Month month);

// A month of the form "YYYY-MM", or why the text is not one ("has no month 13: ...").
std::variant<Month, std::string> ParseMonth(std::string_view text);

// "2028-11".
std::string MonthText(Month month);

// Today's month under the rules of a year: the clock's month (in UTC, as SOURCE_DATE_EPOCH
// is read) when it lies in that year, else January of it, so that a rule set's figures
// are of its own year whenever the program is run.
Month TodayMonth(std::time_t clock, int ruleYear);

}  // namespace velmora
