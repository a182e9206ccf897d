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

}  // namespace velmora
