#pragma once
// What each person is paid a month under current law, as the summary's second page and
// the report tell it: each person's own benefit and spouse part at each case's start, and
// what the survivor receives after the first death in each case, in today's dollars.

#include <string>
#include <vector>

#include "plan/plan.h"

namespace velmora {

// The longest line MonthlyLines gives, so that it fits inside the summary's window.
constexpr int kMonthlyLineWidth = 64;

// A table of the starts and amounts of both cases, then for a household of two one
// sentence for each death first: "If you die first, your spouse receives $3,754 a month
// with your start at 70; $3,028 in the BASE CASE." None under the rules of 1994.
std::vector<std::string> MonthlyLines(const Plan& plan);

}  // namespace velmora
