#pragma once
// The time of the run: SOURCE_DATE_EPOCH, when set to a whole number of seconds, stands for
// it, so that a run can be repeated to the byte on another day.

#include <ctime>
#include <optional>

namespace velmora {

// The seconds SOURCE_DATE_EPOCH gives, or nothing when it is unset or not a whole number.
std::optional<std::time_t> SourceDateEpoch();

// SOURCE_DATE_EPOCH's time, or now.
std::time_t ClockOfRun();

}  // namespace velmora
