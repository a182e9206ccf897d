#include "plan/birth_date.h"

#include <chrono>
#include <cstdio>

#include "plan/digits.h"

namespace velmora {
namespace {

constexpr const char* kNotADate = "must be a date of the form YYYY-MM-DD, such as 1965-05-03";

// Digits but for the dashes of "YYYY-MM-DD".
bool HasDateForm(std::string_view text) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && DigitsValue(text.substr(0, 4)) &&
         DigitsValue(text.substr(5, 2)) && DigitsValue(text.substr(8));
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
  if (!HasDateForm(text)) return kNotADate;
  // The year and the month of a date of that form are a month of the form YYYY-MM.
  const std::variant<Month, std::string> month = ParseMonth(text.substr(0, 7));
  if (const std::string* reason = std::get_if<std::string>(&month)) return *reason;
  const BirthDate date{std::get<Month>(month).Year(), std::get<Month>(month).Number(),
                       *DigitsValue(text.substr(8))};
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
