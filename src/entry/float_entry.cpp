#include "entry/float_entry.h"

#include <cmath>
#include <limits>

namespace velmora {

std::optional<float> FloatEntry(double value) {
  // A double beyond the float range has no float to become.
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace velmora
