#pragma once
// The age at which the option's accumulated difference with interest changes sides.

#include <cstdint>
#include <optional>

#include "plan/plan.h"

namespace velmora {

// For a calculated plan: an early start's breakeven age, as the results summary tells
// it; a late start's first age at which the difference, negative while only the base
// case pays, is back at 0 or above; none when it never turns, or for a start at the
// full retirement age.
std::optional<int16_t> CrossoverAge(const Plan& calculated);

}  // namespace velmora
