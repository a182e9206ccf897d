#pragma once
// The words that head the decision views: the rule set and the plan's key inputs.

#include <string>
#include <vector>

#include "plan/plan.h"

namespace velmora {

// "rules of 1994", "rules of 2026" or "rules of 2027".
std::string RuleSetCaption(RuleSet rules);

// The worker's ages and base benefit, the spouse's ages when married, and the three
// rates, for inputs with their derived fields; each part without its separator.
std::vector<std::string> KeyInputParts(const PlanInputs& in);

// The same parts in one text, separated by "; ".
std::string KeyInputs(const PlanInputs& in);

// What every figure is measured against, for inputs with their derived fields: "the
// BASE CASE, in which you start at your full retirement age, 67" and, when married, "and
// your spouse at the spouse's, 67".
std::string BaseCaseCaption(const PlanInputs& in);

// Why a start at the full retirement age is not the BASE CASE, when the spouse starts at
// another age than the spouse's full retirement age in every case a view shows: "your
// spouse starts at 62 in every case shown, so your start at 67 is not the BASE CASE";
// empty otherwise.
std::string SpouseStartNote(const PlanInputs& in);

// That the worker's start is already made, and so the only one a view shows: "you have
// received your benefit since November 2025, so that start is the one shown"; empty
// for a worker who has not started.
std::string StartedNote(const PlanInputs& in);

}  // namespace velmora
