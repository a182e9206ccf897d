#pragma once
// What the comparison says of the start age chosen, in one sentence.

#include <string>

#include "plan/plan.h"

namespace velmora {

// For a calculated plan with a start after the full retirement age: "A start at 70
// catches up with the BASE CASE at your age 84." when the accumulated difference with
// interest is back at 0 or above by the last age of the table, else "A start at 70 does
// not catch up with the BASE CASE."
std::string CatchUpSentence(const Plan& calculated);

// The sentence for any start: the breakeven of an early start as the summary states
// it, the catch-up of a late one, or that a start at the full retirement age is the
// BASE CASE.
std::string VerdictSentence(const Plan& calculated);

}  // namespace velmora
