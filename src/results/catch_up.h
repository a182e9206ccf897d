#pragma once
// When a start after the full retirement age has made up for the years in which only
// the BASE CASE pays, and where a start changes sides again later.

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/plan.h"

namespace velmora {

// For a calculated plan: the first age at which the accumulated difference with
// interest, negative while only the BASE CASE pays, is back at 0 or above; none when it
// never is.
std::optional<int16_t> CatchUpAge(const Plan& calculated);

// An age from which the accumulated difference with interest is on the other side of 0
// than at the age before: ahead (0 or above) or behind.
struct SideChange {
  int16_t age = 0;
  bool ahead = false;
  bool operator==(const SideChange&) const = default;
};

// Under current law, where a start stands against the BASE CASE within the ages of the
// comparison, where the difference begins at 0: the first age from which it is on the
// given side (a late start's catch-up is the first ahead, an early start's breakeven the
// first behind) and every change of side after it, to the last year someone lives in.
struct Crossings {
  std::optional<int16_t> first;
  std::vector<SideChange> later;
};
Crossings CrossingsTo(const Plan& calculated, bool ahead);

}  // namespace velmora
