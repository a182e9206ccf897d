#include "plan/month.h"

#include <array>
#include <chrono>

namespace velmora {
namespace {

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

}  // namespace

std::string MonthName(Month month) {
  return std::string(kMonthNames[static_cast<size_t>(month.Number() - 1)]) + " " +
         std::to_string(month.Year());
}

Month TodayMonth(std::time_t clock, int ruleYear) {
  const std::chrono::sys_seconds time{std::chrono::seconds{clock}};
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
  if (static_cast<int>(date.year()) != ruleYear) return JanuaryOf(ruleYear);
  return MonthOf(ruleYear, static_cast<int>(static_cast<unsigned>(date.month())));
}

}  // namespace velmora
