#include "results/report_title.h"

#include <array>
#include <ctime>
#include <optional>

#include "plan/clock.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

constexpr std::array<const char*, 12> kMonths{"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};

// The time given by SOURCE_DATE_EPOCH, in UTC as reproducible builds read it, or now.
std::tm TimeOfRun() {
  std::tm parts{};
  if (const std::optional<std::time_t> when = SourceDateEpoch()) {
    if (gmtime_r(&*when, &parts) != nullptr) return parts;
  }
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &parts);
  return parts;
}

std::string DateOf(const std::tm& parts) {
  return std::to_string(parts.tm_mday) + " " + kMonths[static_cast<size_t>(parts.tm_mon)] + " " +
         std::to_string(parts.tm_year + 1900);
}

}  // namespace

ReportTitle TitleOfRun(const std::optional<std::string>& planName) {
  return {DateOf(TimeOfRun()), planName ? text::EscapedText(*planName) : ""};
}

}  // namespace velmora
