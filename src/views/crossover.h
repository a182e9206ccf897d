#pragma once
// The age at which the option's accumulated difference with interest changes sides.

#include <cstdint>
#include <optional>
#include <string>

#include "plan/plan.h"
#include "results/catch_up.h"

namespace velmora {

// For a calculated plan: an early start's breakeven age, as the results summary tells
// it (under current law the first age behind); a late start's first age at which the difference,
// negative while only the base case pays, is back at 0 or above; none when it never turns, or for a
// start at the full retirement age. Under current law an age past the comparison's last (the last
// year either person lives) is none: nobody is there to see it.
std::optional<int16_t> CrossoverAge(const Plan& calculated);

// The crossover of the worker's start as the views write it, from the inputs of a
// calculated plan of that start's run: the age, or for none under current law "never
// within either life" ("never within your life" for a single worker) unless the start is
// at the full retirement age, where nothing is to be crossed; empty otherwise.
// Under current law, the changes of side after the crossover within the lives; none
// under the rules of 1994, which name the first crossing alone.
std::vector<SideChange> LaterCrossings(const Plan& calculated);

// The later crossings as the views add them to the crossover: ", behind from 84, ahead
// from 90"; empty for none.
std::string LaterCrossingsText(const std::vector<SideChange>& later);

std::string CrossoverText(const PlanInputs& calculated, int16_t startAge,
                          const std::optional<int16_t>& age);

}  // namespace velmora
