#include "views/crossover.h"

#include "results/catch_up.h"

namespace velmora {

std::optional<int16_t> CrossoverAge(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  if (in.retirementAge < in.normalRetirementAge) {
    if (in.breakevenAge > 0) return static_cast<int16_t>(in.breakevenAge);
    return std::nullopt;
  }
  if (in.retirementAge == in.normalRetirementAge) return std::nullopt;
  return CatchUpAge(calculated);
}

}  // namespace velmora
