#include "views/grid_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "ui/number_text.h"
#include "ui/text_layout.h"
#include "views/grid_reading.h"
#include "views/plan_caption.h"

namespace velmora {
namespace {

// A cell is a value of up to kValueWidth characters, right-aligned behind at least one
// blank, and the best mark after it.
constexpr int kValueWidth = 6;

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Wrapped(const std::string& text, int width) {
  std::string lines;
  for (const std::string& line : ui::LayoutText(3, text, width)) lines += line + "\n";
  return lines;
}

std::string Heading(const DecisionGrid& grid, int width) {
  return "Velmora decision grid, " + RuleSetCaption(grid.inputs.rules) + "\n" +
         Wrapped("Plan: " + KeyInputs(grid.inputs) + ".", width) + "\n";
}

std::string CrossoverText(const std::optional<int16_t>& age) {
  return age ? std::to_string(*age) : "";
}

std::string StartAgeLine(const StartAgeOutcome& outcome, const PlanInputs& in) {
  if (!outcome.beforeLifeExpectancy)
    return Printed("%5d      not before the life expectancy of %d\n", outcome.startAge,
                   in.lifeExpectancy);
  const char* note = outcome.startAge == in.normalRetirementAge ? "full retirement age" : "";
  const int change = outcome.reductionOrCredit;
  const std::string changeText = change > 0 ? "+" + std::to_string(change) : std::to_string(change);
  std::string line = Printed("%5d%13.0f%18s%12s   %s", outcome.startAge, outcome.firstYearMonthly,
                             changeText.c_str(), CrossoverText(outcome.crossoverAge).c_str(), note);
  while (line.ends_with(' ')) line.pop_back();
  return line + "\n";
}

std::string StartAgeTable(const DecisionGrid& grid, int width) {
  std::string text =
      "Start   First-year   Early reduction   Crossover\n"
      "  age    monthly $    or late credit         age\n";
  for (const StartAgeOutcome& outcome : grid.startAges) text += StartAgeLine(outcome, grid.inputs);
  return text +
         Wrapped(
             "The first-year monthly benefit is the worker's own, in constant dollars; the "
             "reduction or credit is in dollars a month. The crossover of an early start "
             "is the breakeven age; of a late start, the age at which it has caught up "
             "with the BASE CASE.",
             width) +
         "\n";
}

// How the grid's dollars are written so that every value fits its cell.
struct Scale {
  double unit;
  const char* format;
  const char* name;
};

constexpr Scale kScales[] = {
    {1, "%.0f", "dollars"},
    {1e3, "%.1f", "thousands of dollars"},
    {1e3, "%.0f", "thousands of dollars"},
    {1e6, "%.1f", "millions of dollars"},
    {1e6, "%.0f", "millions of dollars"},
    {1e9, "%.0f", "billions of dollars"},
    {1, "%.0e", "dollars"},  // never wider than "-3e+38"
};

std::string ValueText(float value, const Scale& scale) {
  std::string text = Printed(scale.format, value / scale.unit);
  // A loss too small to show reads as 0, not -0.
  if (text.starts_with("-") && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

bool Fits(const DecisionGrid& grid, const Scale& scale) {
  for (const GridRow& row : grid.rows)
    for (const std::optional<GridCell>& cell : row.cells)
      if (cell && ValueText(cell->finalCumulativeWithInterest, scale).size() > kValueWidth)
        return false;
  return true;
}

const Scale& ScaleFor(const DecisionGrid& grid) {
  for (const Scale& scale : kScales)
    if (Fits(grid, scale)) return scale;
  return kScales[std::size(kScales) - 1];
}

std::string GridLine(const GridRow& row, const DecisionGrid& grid, const Scale& scale) {
  std::string line = Printed("%4d ", row.lifeExpectancy);
  for (int16_t s = grid.firstStartAge; s <= kLastStartAge; ++s) {
    const std::optional<GridCell>& cell = row.cells[s - kFirstStartAge];
    const std::string value = cell ? ValueText(cell->finalCumulativeWithInterest, scale) : "";
    line += Printed("%*s%c", kValueWidth + 1, value.c_str(), s == row.bestStartAge ? '*' : ' ');
  }
  while (line.ends_with(' ')) line.pop_back();
  return line + "\n";
}

std::string GridTable(const DecisionGrid& grid, int width) {
  const Scale& scale = ScaleFor(grid);
  std::string text = Wrapped(
      "Accumulated difference with interest at the last age of the comparison, in " +
          std::string(scale.name) +
          ", against the BASE CASE (the start at the full "
          "retirement age, " +
          std::to_string(grid.inputs.normalRetirementAge) +
          "), by life expectancy (rows) and start age (columns); * marks the best start age "
          "for each life expectancy.",
      width);
  text += "\nLife ";
  for (int16_t s = grid.firstStartAge; s <= kLastStartAge; ++s)
    text += Printed("%*d ", kValueWidth + 1, s);
  text.pop_back();
  text += "\n";
  for (const GridRow& row : grid.rows) text += GridLine(row, grid, scale);
  return text;
}

}  // namespace

std::string GridText(const DecisionGrid& grid, int lineWidth) {
  std::string reading = GridReading(grid.rows);
  if (!reading.empty()) reading = "\n" + Wrapped("Reading: " + reading + ".", lineWidth);
  return Heading(grid, lineWidth) + StartAgeTable(grid, lineWidth) + GridTable(grid, lineWidth) +
         reading;
}

std::string GridCsv(const DecisionGrid& grid) {
  std::string text = "lifeExpectancy,startAge,finalCumulativeWithInterest,crossoverAge,best\n";
  for (const GridRow& row : grid.rows) {
    for (int i = 0; i < kStartAgeCount; ++i) {
      const std::optional<GridCell>& cell = row.cells[i];
      if (!cell) continue;
      const int startAge = kFirstStartAge + i;
      text += std::to_string(row.lifeExpectancy) + "," + std::to_string(startAge) + "," +
              ui::PlainDecimal(cell->finalCumulativeWithInterest) + "," +
              CrossoverText(cell->crossoverAge) + "," + (startAge == row.bestStartAge ? "1" : "0") +
              "\n";
    }
  }
  return text;
}

}  // namespace velmora
