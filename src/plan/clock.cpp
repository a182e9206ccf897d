#include "plan/clock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace velmora {

std::optional<std::time_t> SourceDateEpoch() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || *epoch == '\0') return std::nullopt;
  const char* end = epoch + std::strlen(epoch);
  long long seconds = 0;
  const auto [last, error] = std::from_chars(epoch, end, seconds);
  if (error != std::errc() || last != end) return std::nullopt;
  return static_cast<std::time_t>(seconds);
}

std::time_t ClockOfRun() {
  return SourceDateEpoch().value_or(std::time(nullptr));
}

}  // namespace velmora
