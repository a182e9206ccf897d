#include "views/chart_lines.h"

#include "engine/calculation.h"
#include "views/crossover.h"
#include "views/decision_grid.h"

namespace velmora {

ChartLines ComputeChartLines(const Plan& plan) {
  ChartLines chart;
  Plan work = plan;
  RunCalculation(work);
  NoteRunOutOfRange(work, chart.outOfRange);
  chart.inputs = work.inputs;
  chart.firstAge = FirstStartAge(plan.inputs);
  chart.lastAge = LastTableAge(work.inputs);
  for (int16_t s = chart.firstAge; s <= kLastStartAge && s < plan.inputs.lifeExpectancy; ++s) {
    work.inputs.retirementAge = s;
    RunCalculation(work);
    NoteRunOutOfRange(work, chart.outOfRange);
    const AgeTable& values = work.tables.cumulativeWithInterest;
    chart.lines.push_back(
        {s, std::vector<float>(values.begin() + chart.firstAge, values.begin() + chart.lastAge + 1),
         CrossoverAge(work)});
  }
  return chart;
}

}  // namespace velmora
