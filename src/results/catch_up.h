#pragma once
// When a start after the full retirement age has made up for the years in which only
// the BASE CASE pays.

#include <cstdint>
#include <optional>

#include "plan/plan.h"

namespace velmora {

// For a calculated plan: the first age at which the accumulated difference with
// interest, negative while only the BASE CASE pays, is back at 0 or above; none when it
// never is.
std::optional<int16_t> CatchUpAge(const Plan& calculated);

}  // namespace velmora
