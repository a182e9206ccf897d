#include "plan/birth_date.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace velmora {
namespace {

constexpr const char* kNotADate = "must be a date of the form YYYY-MM-DD, such as 1965-05-03";

// The whole number of `size` digits at `at`, or -1 when one of them is not a digit.
int DigitsAt(std::string_view text, size_t at, size_t size) {
  int value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + size, value);
  if (error != std::errc() || end != first + size || *first == '-' || *first == '+') return -1;
  return value;
}

int DaysInMonth(int year, int month) {
  const std::chrono::year_month_day_last last{
      std::chrono::year{year}, std::chrono::month_day_last{std::chrono::month(month)}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string TooManyDays(const BirthDate& date, int days) {
  std::string reason = MonthName(MonthOf(date.year, date.month)) + " has " + std::to_string(days) +
                       " days, not " + std::to_string(date.day);
  if (date.month == 2 && days == 28)
    reason += " (" + std::to_string(date.year) + " is not a leap year)";
  return reason;
}

}  // namespace

std::variant<BirthDate, std::string> ParseBirthDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return kNotADate;
  const BirthDate date{DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2)};
  if (date.year < 0 || date.month < 0 || date.day < 0) return kNotADate;
  if (date.year == 0) return "has no year 0000: the years of a date run from 0001";
  if (date.month < 1 || date.month > 12)
    return "has no month " + std::string(text.substr(5, 2)) + ": the months run from 01 to 12";
  const int days = DaysInMonth(date.year, date.month);
  if (date.day < 1) return "has no day 00: the days of a month run from 01";
  if (date.day > days) return TooManyDays(date, days);
  return date;
}

std::string BirthDateText(const BirthDate& birth) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", birth.year, birth.month, birth.day);
  return text;
}

Month MonthOfAttaining(const BirthDate& birth, int ageInMonths) {
  const Month birthday = MonthOf(birth.year, birth.month) + ageInMonths;
  // The day before a birthday on the 1st is the last day of the month before.
  return birth.day == 1 ? birthday - 1 : birthday;
}

int TableBirthYear(const BirthDate& birth) {
  return MonthOfAttaining(birth, 0).Year();
}

Month FirstMonthThroughout(const BirthDate& birth, int ageInYears) {
  const Month birthday = MonthOf(birth.year, birth.month) + 12 * ageInYears;
  return birth.day <= 2 ? birthday : birthday + 1;
}

BirthDate BirthDateOfAge(int year, int ageInYears) {
  return {year - ageInYears, 1, 2};
}

}  // namespace velmora
