#include "views/grid_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "ui/number_text.h"
#include "views/grid_reading.h"
#include "views/plan_caption.h"
#include "views/view_text.h"

namespace velmora {
namespace {

// A cell is a value of up to kValueWidth characters, right-aligned behind at least one
// blank, and the best mark after it.
constexpr int kValueWidth = 6;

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
  std::chars_format form;
  int decimals;
  const char* name;
};

constexpr Scale kScales[] = {
    {1, std::chars_format::fixed, 0, "dollars"},
    {1e3, std::chars_format::fixed, 1, "thousands of dollars"},
    {1e3, std::chars_format::fixed, 0, "thousands of dollars"},
    {1e6, std::chars_format::fixed, 1, "millions of dollars"},
    {1e6, std::chars_format::fixed, 0, "millions of dollars"},
    {1e9, std::chars_format::fixed, 0, "billions of dollars"},
    {1, std::chars_format::scientific, 0, "dollars"},  // never wider than "-3e+38"
};

// A value's text, as printf would round it, written into a buffer of the caller's.
struct ValueChars {
  std::array<char, 64> buffer;
  size_t size;
  std::string_view text() const { return {buffer.data(), size}; }
};

ValueChars ValueText(float value, const Scale& scale) {
  ValueChars chars;
  char* const begin = chars.buffer.data();
  char* const end = std::to_chars(begin, begin + chars.buffer.size(), value / scale.unit,
                                  scale.form, scale.decimals)
                        .ptr;
  // A loss too small to show reads as 0, not -0.
  const std::string_view text(begin, end - begin);
  const size_t skip = text.starts_with('-') && text.find_first_not_of("-0.") == text.npos ? 1 : 0;
  std::copy(begin + skip, end, begin);
  chars.size = text.size() - skip;
  return chars;
}

// The values whose texts are the widest in any scale. A fixed-point text grows with the
// value's magnitude, as the rounding does, so the largest and the smallest value are as
// wide as any finite value on their side of zero; an exponent form always fits. Values
// that are no numbers are kept apart.
struct WidestValues {
  std::optional<float> largest;
  std::optional<float> smallest;
  std::vector<float> nonFinite;
};

WidestValues WidestValuesOf(const DecisionGrid& grid) {
  WidestValues widest;
  for (const GridRow& row : grid.rows) {
    for (const std::optional<GridCell>& cell : row.cells) {
      if (!cell) continue;
      const float value = cell->finalCumulativeWithInterest;
      if (!std::isfinite(value)) {
        widest.nonFinite.push_back(value);
        continue;
      }
      if (!widest.largest || value > *widest.largest) widest.largest = value;
      if (!widest.smallest || value < *widest.smallest) widest.smallest = value;
    }
  }
  return widest;
}

bool Fits(const WidestValues& widest, const Scale& scale) {
  const auto fits = [&scale](float value) { return ValueText(value, scale).size <= kValueWidth; };
  if (widest.largest && !fits(*widest.largest)) return false;
  if (widest.smallest && !fits(*widest.smallest)) return false;
  return std::all_of(widest.nonFinite.begin(), widest.nonFinite.end(), fits);
}

// Text right-aligned in a field of width characters, or as it is when it is wider.
void AppendRightAligned(std::string& line, std::string_view text, int width) {
  if (static_cast<int>(text.size()) < width) line.append(width - text.size(), ' ');
  line += text;
}

void AppendNumber(std::string& line, int number, int width) {
  std::array<char, 16> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), number).ptr;
  AppendRightAligned(line, std::string_view(digits.data(), end - digits.data()), width);
}

const Scale& ScaleFor(const DecisionGrid& grid) {
  const WidestValues widest = WidestValuesOf(grid);
  for (const Scale& scale : kScales)
    if (Fits(widest, scale)) return scale;
  return kScales[std::size(kScales) - 1];
}

// One row of the grid, added to text.
void AppendGridLine(std::string& text, const GridRow& row, const DecisionGrid& grid,
                    const Scale& scale) {
  const size_t start = text.size();
  AppendNumber(text, row.lifeExpectancy, 4);
  text += ' ';
  for (int16_t s = grid.firstStartAge; s <= kLastStartAge; ++s) {
    const std::optional<GridCell>& cell = row.cells[s - kFirstStartAge];
    const ValueChars value =
        cell ? ValueText(cell->finalCumulativeWithInterest, scale) : ValueChars{{}, 0};
    AppendRightAligned(text, value.text(), kValueWidth + 1);
    text += s == row.bestStartAge ? '*' : ' ';
  }
  while (text.size() > start && text.back() == ' ') text.pop_back();
  text += '\n';
}

std::string GridTable(const DecisionGrid& grid, int width) {
  const Scale& scale = ScaleFor(grid);
  const std::string note = SpouseStartNote(grid.inputs);
  std::string text =
      Wrapped("Accumulated difference with interest at the last age of the comparison, in " +
                  std::string(scale.name) + ", against " + BaseCaseCaption(grid.inputs) +
                  ", by life expectancy (rows) and start age (columns); * marks the best start "
                  "age for each life expectancy." +
                  (note.empty() ? "" : " Note: " + note + "."),
              width);
  text += "\nLife ";
  for (int16_t s = grid.firstStartAge; s <= kLastStartAge; ++s) {
    AppendNumber(text, s, kValueWidth + 1);
    text += ' ';
  }
  text.pop_back();
  text += "\n";
  // A row is at most nine cells and the life expectancy, and its line end.
  text.reserve(text.size() + grid.rows.size() * (5 + kStartAgeCount * (kValueWidth + 2) + 1));
  for (const GridRow& row : grid.rows) AppendGridLine(text, row, grid, scale);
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
