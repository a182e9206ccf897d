#pragma once
// The two ways a number becomes whole in this program.

#include <cmath>

namespace velmora {

// Drops the fraction: 2.7 gives 2, -2.7 gives -2. Inline, because every stored amount of
// a calculation run passes through it.
inline double TruncateTowardZero(double value) {
  return std::trunc(value);
}

// Nearest whole number, a tie going to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value);

}  // namespace velmora
