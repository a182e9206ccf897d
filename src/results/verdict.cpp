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

// The comparison runs to the end of both lives, and a start may cross back: after the first
// crossing come each later change of side and where the start stands from the last one to the last
// age.
std::string VerdictOf(const PlanInputs& in, const Crossings& crossings, bool late) {
  if (!crossings.first)
    return late ? "Your start does not catch up with the BASE CASE."
                : "Your optional case is better until after you die.";
  std::string text =
      late ? "Your start catches up with the BASE CASE at " : "Your optional case is better until ";
  text += AgeAndYear(in, *crossings.first);
  const int last = LastTableAge(in);
  const std::vector<SideChange>& later = crossings.later;
  for (size_t i = 0; i < later.size(); ++i) {
    const bool closing = i > 0 && i + 1 == later.size() && later[i].age == last;
    text += i == 0 ? ", but " : closing ? ", and " : ", ";
    text += later[i].ahead ? "is ahead again from " : "falls behind again from ";
    text += AgeAndYear(in, later[i].age);
  }
  if (!later.empty() && later.back().age < last)
    text += std::string(", and stays ") + (later.back().ahead ? "ahead" : "behind") + " to " +
            std::to_string(last);
  return text + ".";
}

}  // namespace

StartCase StartCaseOf(const Plan& plan) {
  const HouseholdStarts starts = StartsOfPlan(plan);
  if (starts.option[0] < starts.base[0]) return StartCase::kEarly;
  if (starts.option[0] > starts.base[0]) return StartCase::kLate;
  return StartCase::kBase;
}

std::string VerdictSentence(const Plan& calculated) {
  const StartCase start = StartCaseOf(calculated);
  if (start == StartCase::kBase) return "Your start is the BASE CASE itself.";
  const bool late = start == StartCase::kLate;
  return VerdictOf(calculated.inputs, CrossingsTo(calculated, late), late);
}

}  // namespace velmora
