#include "cli/headless.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/calculation.h"
#include "results/comparison_columns.h"
#include "results/figure_range.h"
#include "results/report_lines.h"
#include "results/report_title.h"
#include "ui/number_text.h"
#include "views/decision_grid.h"
#include "views/grid_text.h"

namespace velmora {

std::string ReportText(Plan plan, const ReportTitle& title) {
  RunCalculation(plan);
  std::string text;
  for (const std::string& line : ReportLines(plan, title)) text += line + "\n";
  return text;
}

std::string ComparisonCsv(Plan plan) {
  RunCalculation(plan);
  std::string text = "age";
  for (const ComparisonColumn& column : kComparisonColumns) text += std::string(",") + column.name;
  text += "\n";
  for (int age = 62; age <= LastTableAge(plan.inputs); ++age) {
    text += std::to_string(age);
    for (const ComparisonColumn& column : kComparisonColumns)
      text += "," + ui::PlainDecimal((plan.tables.*column.table)[age]);
    text += "\n";
  }
  return text;
}

namespace {

struct HeadlessOutput {
  std::string text;
  std::string outOfRange;  // why the figures cannot be written; then there is no text
};

HeadlessOutput HeadlessOutputOf(RunMode mode, const Plan& plan,
                                const std::optional<std::string>& planName) {
  if (mode == RunMode::kGrid || mode == RunMode::kGridCsv) {
    const DecisionGrid grid = ComputeDecisionGrid(plan);
    if (grid.outOfRange) return {"", RunOutOfRangeMessage(*grid.outOfRange)};
    return {mode == RunMode::kGrid ? GridText(grid) : GridCsv(grid), ""};
  }
  Plan calculated = plan;
  RunCalculation(calculated);
  if (const std::optional<FigureOutOfRange> figure = FirstFigureOutOfRange(calculated))
    return {"", FigureOutOfRangeMessage(*figure)};
  if (mode == RunMode::kCsv) return {ComparisonCsv(plan), ""};
  return {ReportText(plan, TitleOfRun(planName)), ""};
}

}  // namespace

int WriteHeadless(RunMode mode, const Plan& plan, std::ostream& out, std::ostream& err,
                  const std::optional<std::string>& planName) {
  const HeadlessOutput output = HeadlessOutputOf(mode, plan, planName);
  if (!output.outOfRange.empty()) {
    err << "velmora: " << output.outOfRange << "\n";
    return 1;
  }
  return WriteOutput(output.text, out, err);
}

int WriteOutput(const std::string& text, std::ostream& out, std::ostream& err) {
  errno = 0;
  out << text;
  out.flush();
  if (out) return 0;
  err << "velmora: the output could not be written";
  if (errno != 0) err << ": " << std::strerror(errno);
  err << "\n";
  return 1;
}

}  // namespace velmora
