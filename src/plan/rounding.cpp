#include "plan/rounding.h"

#include <cfenv>
#include <cmath>

namespace velmora {

double TruncateTowardZero(double value) { return std::trunc(value); }

double RoundHalfEven(double value) {
  // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double result = std::nearbyint(value);
  std::fesetround(saved);
  return result;
}

}  // namespace velmora
