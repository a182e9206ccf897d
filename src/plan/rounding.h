#pragma once
// The two ways a number becomes whole in this program.

namespace velmora {

// Drops the fraction: 2.7 gives 2, -2.7 gives -2.
double TruncateTowardZero(double value);

// Nearest whole number, a tie going to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double RoundHalfEven(double value);

}  // namespace velmora
