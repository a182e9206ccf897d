#include "plan/month.h"

#include <array>
#include <chrono>
#include <cstdio>

#include "plan/digits.h"

namespace velmora {
namespace {

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// The first second of the year 10000: the calendar of a clock beyond it, or before 1970,
// is no rule set's year.
constexpr std::time_t kLastClock = 253402300800;

constexpr const char* kNotAMonth = "must be a month of the form YYYY-MM, such as 2027-01";

}  // namespace

std::string MonthName(Month month) {
  return std::string(kMonthNames[static_cast<size_t>(month.Number() - 1)]) + " " +
         std::to_string(month.Year());
}

std::variant<Month, std::string> ParseMonth(std::string_view text) {
  const bool monthForm = text.size() == 7 && text[4] == '-' && DigitsValue(text.substr(0, 4)) &&
                         DigitsValue(text.substr(5));
  if (!monthForm) return kNotAMonth;
  const int year = *DigitsValue(text.substr(0, 4));
  const int number = *DigitsValue(text.substr(5));
  if (year == 0) return "has no year 0000: the years run from 0001";
  if (number < 1 || number > 12)
    return "has no month " + std::string(text.substr(5)) + ": the months run from 01 to 12";
  return MonthOf(year, number);
}

std::string MonthText(Month month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", month.Year(), month.Number());
  return text;
}

Month TodayMonth(std::time_t clock, int ruleYear) {
  if (clock < 0 || clock >= kLastClock) return JanuaryOf(ruleYear);
  const std::chrono::sys_seconds time{std::chrono::seconds{clock}};
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
  if (static_cast<int>(date.year()) != ruleYear) return JanuaryOf(ruleYear);
  return MonthOf(ruleYear, static_cast<int>(static_cast<unsigned>(date.month())));
}

}  // namespace velmora
