#include "results/report_title.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "plan/month.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

// The time given by SOURCE_DATE_EPOCH, in UTC as reproducible builds read it, or now.
std::tm TimeOfRun() {
  std::tm parts{};
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  long long seconds = 0;
  if (epoch != nullptr) {
    const char* end = epoch + std::strlen(epoch);
    const auto [last, error] = std::from_chars(epoch, end, seconds);
    if (error == std::errc() && last == end && *epoch != '\0') {
      const std::time_t when = static_cast<std::time_t>(seconds);
      if (gmtime_r(&when, &parts) != nullptr) return parts;
    }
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
