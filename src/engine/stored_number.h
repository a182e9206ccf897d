#pragma once
// How a worked-out figure becomes a stored one. A formula is evaluated in double and
// becomes a float once, when it is stored; a whole-dollar figure is truncated or
// rounded from that float, so a product of 9599.9999995 that is stored as 9600
// truncates to 9600, not 9599.

#include <cmath>
#include <cstdint>
#include <limits>

#include "plan/rounding.h"

namespace velmora {

// Amounts too large for a float go to infinity instead of being undefined.
static_assert(std::numeric_limits<float>::is_iec559);

inline float TruncatedFloat(double value) {
  return static_cast<float>(TruncateTowardZero(static_cast<float>(value)));
}

inline float RoundedFloat(double value) {
  return static_cast<float>(RoundHalfEven(static_cast<float>(value)));
}

// A whole number for an integer field. Converting a value outside the field's range is
// undefined behaviour, so such values stop at the nearest limit and NaN becomes 0.
template <typename Int>
Int ClampedWhole(double whole) {
  if (std::isnan(whole)) return 0;
  if (whole <= std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
  if (whole >= std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
  return static_cast<Int>(whole);
}

}  // namespace velmora
