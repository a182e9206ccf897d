#pragma once
// Every start age the views offer (views/start_ages.h) against every life expectancy up
// to 99: each cell a full calculation of the plan with that start age and life expectancy.

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/plan.h"
#include "results/catch_up.h"
#include "results/figure_range.h"
#include "views/start_ages.h"

namespace velmora {

constexpr int16_t kLastLifeExpectancy = 99;

// The plan as given, only with a start age of its own.
struct StartAgeOutcome {
  int16_t startAge = 0;
  // A start at or after the plan's life expectancy is not a plan the inputs allow.
  bool beforeLifeExpectancy = false;
  // The worker's own benefit of the option's first year, a twelfth of the yearly amount.
  float firstYearMonthly = 0;
  int16_t reductionOrCredit = 0;  // the early reduction (negative) or the late credit, $ a month
  std::optional<int16_t> crossoverAge;
  std::vector<SideChange> laterCrossings;  // under current law, within the lives
  // Under current law, a first-year benefit of 0 because the earnings test withheld it.
  bool firstYearWithheld = false;
};

struct GridCell {
  float finalCumulativeWithInterest = 0;
  std::optional<int16_t> crossoverAge;
};

struct GridRow {
  int16_t lifeExpectancy = 0;
  // One for each start age from the grid's first: cells[i] is that of firstStartAge + i,
  // empty where the start age is not below the life expectancy.
  std::vector<std::optional<GridCell>> cells;
  int16_t bestStartAge = 0;  // the largest cell; a tie goes to the earlier age
};

struct DecisionGrid {
  // The plan's inputs with the fields a calculation derives from them.
  PlanInputs inputs;
  int16_t firstStartAge = 0;
  int16_t lastStartAge = 0;
  std::vector<StartAgeOutcome> startAges;  // firstStartAge to lastStartAge
  std::vector<GridRow> rows;               // life expectancies up to 99
  // The first run whose figures are out of range; then no figure of the grid is one.
  std::optional<RunOutOfRange> outOfRange;
};

// The first life expectancy the grid shows: one past the first start age, or past the
// current age when that is later.
int16_t FirstLifeExpectancy(const PlanInputs& in);

// Under current law each cell is the plan loaded with that life expectancy and start:
// every income entry as the plan has it, and the deduction floors of that life's filings
// where the plan has floors (engine/deduction_floors.h). Under the rules of 1994 entries
// of the income table past the life expectancy are dropped, and years the plan does not
// reach get no income and the standard deduction.
DecisionGrid ComputeDecisionGrid(const Plan& plan);

}  // namespace velmora
