#pragma once
// What the comparison of current law says of the worker's start, in one sentence.

#include <string>

#include "plan/plan.h"

namespace velmora {

// How the worker's OPTION CASE start stands to the BASE CASE start, by their months.
enum class StartCase { kEarly, kBase, kLate };
StartCase StartCaseOf(const Plan& plan);

// For a calculated plan of current law, by its start: for an early start the breakeven,
// the first age behind ("Your optional case is better until your age 83, in 2048."); for
// a late one the first age at which the accumulated difference with interest is back at 0
// or above ("Your start catches up with the BASE CASE at your age 84, in 2049.", else
// "Your start does not catch up with the BASE CASE."), each within the ages of the table;
// for a start in the BASE CASE month that it is the BASE CASE itself. A start that crosses
// back within the lives says so, and where it stands to the last age ("Your start catches
// up with the BASE CASE at your age 68, in 2033, but falls behind again from your age 84,
// in 2049, and stays behind to 85.").
std::string VerdictSentence(const Plan& calculated);

}  // namespace velmora
