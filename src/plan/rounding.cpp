#include "plan/rounding.h"

#include <cmath>

namespace velmora {

// Worked out with exact operations only, so that it neither depends on nor touches the
// floating-point rounding mode; switching the mode for each call would cost more than the
// rest of a calculation run.
double RoundHalfEven(double value) {
  const double awayFromZero = std::round(value);
  if (std::fabs(awayFromZero - value) != 0.5) return awayFromZero;
  return 2.0 * std::round(value / 2.0);
}

}  // namespace velmora
