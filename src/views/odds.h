#pragma once
// The odds: what each start age, or each pair of start ages of a couple, is worth when
// every pair of lifetimes counts with its chance by the life table, and how likely it
// is to come out ahead of the BASE CASE.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/life_table.h"
#include "plan/plan.h"
#include "views/lifetime_odds.h"
#include "views/lifetime_outcomes.h"

namespace velmora {

struct OddsEntry {
  StartPair starts;
  double expected = 0;      // the outcome weighted by the chance of each pair of lives
  double chanceAhead = 0;   // of the lives whose outcome is above 0
  double chanceBehind = 0;  // below 0; the rest are ties
  // With the plan's own lives, as the grid tells it, and the chance that the worker (or,
  // for a couple, one of the two) is alive at the start of that age.
  std::optional<int16_t> crossoverAge;
  double chanceToReach = 0;
};

// Where a calculation of the odds had a figure out of range.
struct OddsOutOfRange {
  StartPair starts;
  LivesOutOfRange lives;
};

struct Odds {
  PlanInputs inputs;  // the plan's, with the fields a calculation derives from them
  const LifeTable* table;
  LifetimeOdds worker;
  std::optional<LifetimeOdds> spouse;
  // The worker's start ages the views offer (views/start_ages.h), each with every one of
  // the spouse's for a couple.
  std::vector<OddsEntry> entries;
  size_t best = 0;  // the largest expected value; a tie goes to the earlier starts
  std::optional<OddsOutOfRange> outOfRange;
};

// The ages at which the odds tell each person's chance to be alive.
constexpr std::array<int, 4> kAliveAges = {70, 80, 90, 100};

// Why the odds cannot be told for this plan, or nothing when they can.
std::optional<std::string> OddsRefusal(const PlanInputs& in);

// Needs a plan that OddsRefusal accepts.
Odds ComputeOdds(const Plan& plan);

}  // namespace velmora
