#pragma once
// The odds: what each start age, or each pair of start ages of a couple, is worth when
// every pair of lifetimes counts with its chance by the life table, and how likely it
// is to come out ahead of the BASE CASE.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plan/life_table.h"
#include "plan/month.h"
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

// A start (pair) of the month search: each person's start as years and months of age,
// and the month it means (that of attaining it, or today's when later); the spouse's
// fields are 0 for a single worker.
struct MonthStarts {
  int16_t workerYears = 0;
  int16_t workerMonths = 0;
  int16_t spouseYears = 0;
  int16_t spouseMonths = 0;
  Month worker;
  Month spouse;
};

struct MonthOddsEntry {
  MonthStarts starts;
  double expected = 0;  // the present value today, weighted by the chance of each lifetime
  double chanceAhead = 0;
  double chanceBehind = 0;
};

// Told while the month search runs, with the share of it done (0 to 1); false stops it,
// and the odds keep the whole-year table and what the search has found so far.
using OddsProgress = std::function<bool(double done)>;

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
  // Every start month (pair) each person can still take, in order of the worker's start
  // and then the spouse's; the best of them, a tie going to the earlier starts (the
  // worker's first); and the plan's own starts, months included. searchComplete is false
  // when the progress stopped the search: months then holds what was searched.
  std::vector<MonthOddsEntry> months;
  size_t bestMonth = 0;
  MonthOddsEntry planStarts;
  bool searchComplete = true;
  std::optional<OddsOutOfRange> outOfRange;
};

// The ages at which the odds tell each person's chance to be alive.
constexpr std::array<int, 4> kAliveAges = {70, 80, 90, 100};

// Why the odds cannot be told for this plan, or nothing when they can.
std::optional<std::string> OddsRefusal(const PlanInputs& in);

// Needs a plan that OddsRefusal accepts.
Odds ComputeOdds(const Plan& plan, const OddsProgress& progress = {});

}  // namespace velmora
