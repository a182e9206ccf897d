#include "cli/headless.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/calculation.h"
#include "results/comparison_columns.h"
#include "results/comparison_text.h"
#include "results/figure_range.h"
#include "results/report_lines.h"
#include "results/report_title.h"
#include "text/number_text.h"
#include "views/decision_grid.h"
#include "views/grid_text.h"
#include "views/odds.h"
#include "views/odds_text.h"

namespace velmora {

std::string ReportText(Plan plan, const ReportTitle& title) {
  RunCalculation(plan);
  std::string text;
  for (const std::string& line : ReportLines(plan, title)) text += line + "\n";
  return text;
}

namespace {

// The columns of the comparison, under current law with the spouse's wages after the
// worker's.
std::vector<ComparisonColumn> CsvColumns(const PlanInputs& in) {
  std::vector<ComparisonColumn> columns(kComparisonColumns.begin(), kComparisonColumns.end());
  if (IsCurrentLaw(in.rules))
    columns.insert(columns.begin() + 1, {&AgeTables::spouseEarnedIncome, "spouseEarnedIncome"});
  return columns;
}

}  // namespace

// Under current law each row names its calendar year after the age.
std::string ComparisonCsv(Plan plan) {
  RunCalculation(plan);
  const std::vector<ComparisonColumn> columns = CsvColumns(plan.inputs);
  std::string text = IsCurrentLaw(plan.inputs.rules) ? "age,year" : "age";
  for (const ComparisonColumn& column : columns) text += std::string(",") + column.name;
  text += "\n";
  for (int age = FirstTableAge(plan.inputs); age <= LastTableAge(plan.inputs); ++age) {
    text += std::to_string(age);
    if (const std::optional<int> year = RowYearOf(plan.inputs, age))
      text += "," + std::to_string(*year);
    for (const ComparisonColumn& column : columns)
      text += "," + text::PlainDecimal((plan.tables.*column.table)[age]);
    text += "\n";
  }
  return text;
}

namespace {

struct HeadlessOutput {
  std::string text;
  std::string outOfRange;  // why the figures cannot be written; then there is no text
};

HeadlessOutput OddsOutput(RunMode mode, const Plan& plan) {
  const Odds odds = ComputeOdds(plan);
  if (odds.outOfRange) return {"", OddsOutOfRangeMessage(*odds.outOfRange)};
  return {mode == RunMode::kOdds ? OddsText(odds) : OddsCsv(odds), ""};
}

HeadlessOutput HeadlessOutputOf(RunMode mode, const Plan& plan,
                                const std::optional<std::string>& planName) {
  if (mode == RunMode::kOdds || mode == RunMode::kOddsCsv) return OddsOutput(mode, plan);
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

int WriteHeadless(RunMode mode, const Plan& plan, std::FILE* out, std::FILE* err,
                  const std::optional<std::string>& planName) {
  if (mode == RunMode::kOdds || mode == RunMode::kOddsCsv) {
    if (const std::optional<std::string> refusal = OddsRefusal(plan.inputs)) {
      std::fprintf(err, "velmora: --odds: %s\n", refusal->c_str());
      return 2;
    }
  }
  const HeadlessOutput output = HeadlessOutputOf(mode, plan, planName);
  if (!output.outOfRange.empty()) {
    std::fprintf(err, "velmora: %s\n", output.outOfRange.c_str());
    return 1;
  }
  return WriteOutput(output.text, out, err);
}

int WriteOutput(const std::string& text, std::FILE* out, std::FILE* err) {
  errno = 0;
  std::fwrite(text.data(), 1, text.size(), out);
  if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
  if (errno != 0) {
    std::fprintf(err, "velmora: the output could not be written: %s\n", std::strerror(errno));
  } else {
    std::fputs("velmora: the output could not be written\n", err);
  }
  return 1;
}

}  // namespace velmora
