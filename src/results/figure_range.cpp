#include "results/figure_range.h"

#include <cmath>

#include "engine/calculation.h"
#include "results/comparison_columns.h"
#include "session/main_screen.h"

namespace velmora {

std::optional<FigureOutOfRange> FirstFigureOutOfRange(const Plan& plan) {
  for (int16_t age = 62; age <= LastTableAge(plan.inputs); ++age) {
    for (const ComparisonColumn& column : kComparisonColumns) {
      if (!std::isfinite((plan.tables.*column.table)[age]))
        return FigureOutOfRange{age, column.name};
    }
  }
  return std::nullopt;
}

std::string FigureOutOfRangeMessage(const FigureOutOfRange& figure) {
  return "these inputs give figures too large to compute, first " + std::string(figure.column) +
         " at age " + std::to_string(figure.age);
}

void NoteRunOutOfRange(const Plan& calculated, std::optional<RunOutOfRange>& first) {
  if (first) return;
  if (const std::optional<FigureOutOfRange> figure = FirstFigureOutOfRange(calculated))
    first =
        RunOutOfRange{calculated.inputs.retirementAge, calculated.inputs.lifeExpectancy, *figure};
}

std::string RunOutOfRangeMessage(const RunOutOfRange& run) {
  return FigureOutOfRangeMessage(run.figure) + " with a start at " + std::to_string(run.startAge) +
         " and a life expectancy of " + std::to_string(run.lifeExpectancy);
}

void ShowFiguresOutOfRange(Session& s) {
  s.kit.AlertBox(4, "||These inputs give figures too large to compute.|", 9, 10, 15, 70, "", "",
                 "");
  RedrawMainScreen(s);
}

bool ReportFiguresOutOfRange(Session& s) {
  if (!FirstFigureOutOfRange(s.plan)) return false;
  ShowFiguresOutOfRange(s);
  return true;
}

}  // namespace velmora
