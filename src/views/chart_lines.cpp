#include "views/chart_lines.h"

#include "engine/calculation.h"
#include "views/crossover.h"
#include "views/start_ages.h"

namespace velmora {

ChartLines ComputeChartLines(const Plan& plan) {
  ChartLines chart;
  Plan work = plan;
  RunCalculation(work);
  NoteRunOutOfRange(work, chart.outOfRange);
  chart.inputs = work.inputs;
  const StartAgeRange starts = WorkerStartAges(plan.inputs);
  chart.firstAge = starts.first;
  chart.lastAge = LastTableAge(work.inputs);
  for (int16_t s = starts.first; s <= starts.last && s < plan.inputs.lifeExpectancy; ++s) {
    StartWorkerAt(work.inputs, s);
    RunCalculation(work);
    NoteRunOutOfRange(work, chart.outOfRange);
    const AgeTable& values = work.tables.cumulativeWithInterest;
    chart.lines.push_back(
        {s, std::vector<float>(values.begin() + chart.firstAge, values.begin() + chart.lastAge + 1),
         CrossoverAge(work), LaterCrossings(work)});
  }
  return chart;
}

}  // namespace velmora
