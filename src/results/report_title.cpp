#include "results/report_title.h"

#include <ctime>
#include <optional>

#include "plan/clock.h"
#include "plan/month.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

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
  // "24 December 2026".
  return std::to_string(parts.tm_mday) + " " +
         MonthName(MonthOf(parts.tm_year + 1900, parts.tm_mon + 1));
}

}  // namespace

ReportTitle TitleOfRun(const std::optional<std::string>& planName) {
  return {DateOf(TimeOfRun()), planName ? text::EscapedText(*planName) : ""};
}

}  // namespace velmora
