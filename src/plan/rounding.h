#pragma once
// The two ways a number becomes whole in this program. Both are worked out with exact
// operations only, so that they neither depend on nor touch the floating-point rounding
// mode, and both are inline: the calculation truncates and rounds figures at every age.

#include <cmath>
#include <cstdint>

namespace velmora {

// Drops the fraction: 2.7 gives 2, -2.7 gives -2, -0.5 gives -0. From 2^52 on every
// double is whole already; NaN and the infinities stay as they are.
inline double TruncateTowardZero(double value) {
  if (!(std::fabs(value) < 0x1p52)) return value;
  return std::copysign(static_cast<double>(static_cast<int64_t>(value)), value);
}

// The same for a float: from 2^23 on every float is whole already.
inline float TruncateTowardZero(float value) {
  if (!(std::fabs(value) < 0x1p23f)) return value;
  return std::copysign(static_cast<float>(static_cast<int32_t>(value)), value);
}

// Nearest whole number, a tie going to the even neighbour: 2.5 gives 2, 3.5 gives 4.
inline double RoundHalfEven(double value) {
  if (!(std::fabs(value) < 0x1p52)) return value;
  const double whole = TruncateTowardZero(value);
  // Exact: the fraction of a double below 2^52 fits in its mantissa.
  const double fraction = std::fabs(value - whole);
  if (fraction < 0.5) return whole;
  const double away = whole + std::copysign(1.0, value);
  if (fraction > 0.5) return away;
  return static_cast<int64_t>(whole) % 2 == 0 ? whole : away;
}

}  // namespace velmora
