#include "results/verdict.h"

#include "engine/calculation.h"
#include "results/catch_up.h"
#include "results/comparison_text.h"
#include "results/start_text.h"

namespace velmora {
namespace {

// "your age 84, in 2049".
std::string AgeAndYear(const PlanInputs& in, int age) {
  return "your age " + std::to_string(age) + ", in " + std::to_string(*RowYearOf(in, age));
}

std::string CatchUpSentence(const Plan& calculated) {
  const std::optional<int16_t> age = CatchUpAge(calculated);
  if (age && *age <= LastTableAge(calculated.inputs))
    return "Your start catches up with the BASE CASE at " + AgeAndYear(calculated.inputs, *age) +
           ".";
  return "Your start does not catch up with the BASE CASE.";
}

}  // namespace

StartCase StartCaseOf(const Plan& plan) {
  const HouseholdStarts starts = StartsOfPlan(plan);
  if (starts.option[0] < starts.base[0]) return StartCase::kEarly;
  if (starts.option[0] > starts.base[0]) return StartCase::kLate;
  return StartCase::kBase;
}

std::string VerdictSentence(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  switch (StartCaseOf(calculated)) {
    case StartCase::kLate:
      return CatchUpSentence(calculated);
    case StartCase::kBase:
      return "Your start is the BASE CASE itself.";
    case StartCase::kEarly:
      break;
  }
  if (in.breakevenAge > 0)
    return "Your optional case is better until " +
           AgeAndYear(in, static_cast<int>(in.breakevenAge)) + ".";
  return "Your optional case is better until after you die.";
}

}  // namespace velmora
