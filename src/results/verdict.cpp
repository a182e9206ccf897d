#include "results/verdict.h"

#include "engine/calculation.h"
#include "results/catch_up.h"

namespace velmora {
namespace {

std::string StartAt(const PlanInputs& in) {
  return "A start at " + std::to_string(in.retirementAge);
}

}  // namespace

std::string CatchUpSentence(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  const std::optional<int16_t> age = CatchUpAge(calculated);
  if (age && *age <= LastTableAge(in))
    return StartAt(in) + " catches up with the BASE CASE at your age " + std::to_string(*age) + ".";
  return StartAt(in) + " does not catch up with the BASE CASE.";
}

std::string VerdictSentence(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  if (in.retirementAge > in.normalRetirementAge) return CatchUpSentence(calculated);
  if (in.retirementAge == in.normalRetirementAge) return StartAt(in) + " is the BASE CASE itself.";
  if (in.breakevenAge > 0)
    return "Your optional case is better until your age " +
           std::to_string(static_cast<int>(in.breakevenAge)) + ".";
  return "Your optional case is better until after you die.";
}

}  // namespace velmora
