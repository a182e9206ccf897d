#include "results/catch_up.h"

#include "engine/age_span.h"

namespace velmora {

std::optional<int16_t> CatchUpAge(const Plan& calculated) {
  const AgeTable& cumulativeWithInterest = calculated.tables.cumulativeWithInterest;
  bool behind = false;
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) {
    // A NaN is not below 0, so it counts as caught up, as -0 does.
    if (cumulativeWithInterest[age] < 0)
      behind = true;
    else if (behind)
      return static_cast<int16_t>(age);
  }
  return std::nullopt;
}

}  // namespace velmora
