#include "results/figure_range.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/calculation.h"
#include "results/comparison_columns.h"
#include "session/main_screen.h"

namespace velmora {

namespace {

// Whether any figure of the table from the first to the last age is infinite or NaN, in
// one pass, as almost every plan has none. Every bit of such a float's exponent is set,
// and adding one to the exponent's lowest bit then carries into the sign bit.
bool AnyOutOfRange(const AgeTable& table, int first, int last) {
  constexpr uint32_t kExponent = 0x7f800000u;
  constexpr uint32_t kExponentOne = 0x00800000u;
  uint32_t carries = 0;
  for (int age = first; age <= last; ++age)
    carries |= (std::bit_cast<uint32_t>(table[age]) & kExponent) + kExponentOne;
  return (carries & 0x80000000u) != 0;
}

bool AnyFigureOutOfRange(const Plan& plan) {
  const int first = FirstTableAge(plan.inputs);
  const int last = LastTableAge(plan.inputs);
  return std::any_of(kComparisonColumns.begin(), kComparisonColumns.end(),
                     [&](const ComparisonColumn& column) {
                       return AnyOutOfRange(plan.tables.*column.table, first, last);
                     });
}

// In a calculated plan a year's net incomes are made of its benefits, incomes and taxes,
// and its difference of the net incomes: a figure that is no number makes the year's
// difference none too. So the difference and the balance with interest hold one whenever
// any column does.
bool AnyRunFigureOutOfRange(const Plan& calculated) {
  const int first = FirstTableAge(calculated.inputs);
  const int last = LastTableAge(calculated.inputs);
  return AnyOutOfRange(calculated.tables.yearlyDifference, first, last) ||
         AnyOutOfRange(calculated.tables.cumulativeWithInterest, first, last);
}

}  // namespace

std::optional<FigureOutOfRange> FirstFigureOutOfRange(const Plan& plan) {
  if (!AnyFigureOutOfRange(plan)) return std::nullopt;
  for (int16_t age = FirstTableAge(plan.inputs); age <= LastTableAge(plan.inputs); ++age) {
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
  if (first || !AnyRunFigureOutOfRange(calculated)) return;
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
