#include "results/catch_up.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/calculation.h"

namespace velmora {
namespace {

// A NaN is not below 0, so it counts as ahead, as -0 does.
bool Behind(float value) {
  return value < 0;
}

}  // namespace

std::optional<int16_t> CatchUpAge(const Plan& calculated) {
  const AgeTable& cumulativeWithInterest = calculated.tables.cumulativeWithInterest;
  bool behind = false;
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) {
    if (Behind(cumulativeWithInterest[age]))
      behind = true;
    else if (behind)
      return static_cast<int16_t>(age);
  }
  return std::nullopt;
}

Crossings CrossingsTo(const Plan& calculated, bool ahead) {
  const AgeTable& cumulativeWithInterest = calculated.tables.cumulativeWithInterest;
  Crossings crossings;
  bool wasAhead = true;
  const int first = std::max<int>(FirstTableAge(calculated.inputs), kFirstComputedAge);
  for (int age = first; age <= LastTableAge(calculated.inputs); ++age) {
    const bool isAhead = !Behind(cumulativeWithInterest[age]);
    if (isAhead == wasAhead) continue;
    wasAhead = isAhead;
    if (crossings.first)
      crossings.later.push_back({static_cast<int16_t>(age), isAhead});
    else if (isAhead == ahead)
      crossings.first = static_cast<int16_t>(age);
  }
  return crossings;
}

}  // namespace velmora
