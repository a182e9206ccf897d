#include "views/crossover.h"

#include "engine/age_span.h"

namespace velmora {
namespace {

std::optional<int16_t> CatchUpAge(const AgeTable& cumulativeWithInterest) {
  bool behind = false;
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) {
    if (cumulativeWithInterest[age] < 0)
      behind = true;
    else if (behind)
      return static_cast<int16_t>(age);
  }
  return std::nullopt;
}

}  // namespace

std::optional<int16_t> CrossoverAge(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  if (in.retirementAge < in.normalRetirementAge) {
    if (in.breakevenAge > 0) return static_cast<int16_t>(in.breakevenAge);
    return std::nullopt;
  }
  if (in.retirementAge == in.normalRetirementAge) return std::nullopt;
  return CatchUpAge(calculated.tables.cumulativeWithInterest);
}

}  // namespace velmora
