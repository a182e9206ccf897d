#pragma once
// What the chart draws: the accumulated difference with interest of the plan at every
// start age the views offer (views/start_ages.h), by worker age, with each line's
// crossover.

#include <cstdint>
#include <optional>
#include <vector>

#include "plan/plan.h"
#include "results/catch_up.h"
#include "results/figure_range.h"

namespace velmora {

struct ChartLine {
  int16_t startAge = 0;
  std::vector<float> values;  // cumulativeWithInterest from the chart's first age on
  std::optional<int16_t> crossoverAge;
  std::vector<SideChange> laterCrossings;  // under current law, within the lives
};

struct ChartLines {
  PlanInputs inputs;             // the plan's, with the fields a calculation derives
  int16_t firstAge = 0;          // the first start age the plan allows
  int16_t lastAge = 0;           // the last age of the comparison
  std::vector<ChartLine> lines;  // the start ages the plan allows, in order
  // The first run whose figures are out of range; then the lines are no figures.
  std::optional<RunOutOfRange> outOfRange;
};

ChartLines ComputeChartLines(const Plan& plan);

}  // namespace velmora
