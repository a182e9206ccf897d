#include "results/figure_range.h"

#include <cmath>

#include "engine/calculation.h"
#include "results/comparison_columns.h"
#include "shell/main_screen.h"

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

bool ReportFiguresOutOfRange(Session& s) {
  if (!FirstFigureOutOfRange(s.plan)) return false;
  s.kit.AlertBox(4, "||These inputs give figures too large to compute.|", 9, 10, 15, 70, "", "",
                 "");
  RedrawMainScreen(s);
  return true;
}

}  // namespace velmora
