#include "views/crossover.h"

#include "engine/calculation.h"
#include "plan/rule_set.h"
#include "results/catch_up.h"

namespace velmora {
namespace {

std::optional<int16_t> CrossoverAgeOfTables(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  if (IsCurrentLaw(in.rules) && in.retirementAge != in.normalRetirementAge)
    return CrossingsTo(calculated, in.retirementAge > in.normalRetirementAge).first;
  if (in.retirementAge < in.normalRetirementAge) {
    if (in.breakevenAge > 0) return static_cast<int16_t>(in.breakevenAge);
    return std::nullopt;
  }
  if (in.retirementAge == in.normalRetirementAge) return std::nullopt;
  return CatchUpAge(calculated);
}

}  // namespace

std::optional<int16_t> CrossoverAge(const Plan& calculated) {
  const std::optional<int16_t> age = CrossoverAgeOfTables(calculated);
  if (age && IsCurrentLaw(calculated.inputs.rules) && *age > LastTableAge(calculated.inputs))
    return std::nullopt;
  return age;
}

std::vector<SideChange> LaterCrossings(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  if (!IsCurrentLaw(in.rules) || in.retirementAge == in.normalRetirementAge) return {};
  return CrossingsTo(calculated, in.retirementAge > in.normalRetirementAge).later;
}

std::string LaterCrossingsText(const std::vector<SideChange>& later) {
  std::string text;
  for (const SideChange& change : later)
    text +=
        std::string(change.ahead ? ", ahead from " : ", behind from ") + std::to_string(change.age);
  return text;
}

std::string CrossoverText(const PlanInputs& calculated, int16_t startAge,
                          const std::optional<int16_t>& age) {
  if (age) return std::to_string(*age);
  if (!IsCurrentLaw(calculated.rules) || startAge == calculated.normalRetirementAge) return "";
  return calculated.spouseAge > 0 ? "never within either life" : "never within your life";
}

}  // namespace velmora
