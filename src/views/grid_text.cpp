#include "views/grid_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "text/number_text.h"
#include "views/crossover.h"
#include "views/grid_reading.h"
#include "views/plan_caption.h"
#include "views/view_text.h"

namespace velmora {
namespace {

// A cell is a value of up to kValueWidth characters, right-aligned behind at least one
// blank, and the best mark after it.
constexpr int kValueWidth = 6;

// The most a value's text can take: a float in full, with its sign, point and decimal.
constexpr int kValueCapacity = 48;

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

// A value's text, as printf would round it, written at first, which has room for
// kValueCapacity characters; returns the text's end.
char* WriteValue(char* first, float value, const Scale& scale) {
  char* const last = first + kValueCapacity;
  char* end = std::to_chars(first, last, value / scale.unit, scale.form, scale.decimals).ptr;
  // A loss too small to show reads as 0, not -0.
  if (*first == '-' && std::all_of(first + 1, end, [](char c) { return c == '0' || c == '.'; }))
    end = std::copy(first + 1, end, first);
  return end;
}

// A line written at the end of a text, field by field.
class Line {
 public:
  explicit Line(std::string& text) : text_(text), start_(text.size()) {}

  // The field right-aligned in width characters, or as it is when it is wider.
  void Put(std::string_view field, int width = 0) {
    if (static_cast<int>(field.size()) < width) text_.append(width - field.size(), ' ');
    text_ += field;
  }

  void PutNumber(int number, int width = 0) {
    std::array<char, 16> digits;
    const char* digitsEnd = std::to_chars(digits.begin(), digits.end(), number).ptr;
    Put(std::string_view(digits.data(), digitsEnd - digits.data()), width);
  }

  void PutValue(float value, const Scale& scale, int width) {
    std::array<char, kValueCapacity> chars;
    Put(std::string_view(chars.data(), WriteValue(chars.data(), value, scale) - chars.data()),
        width);
  }

  // Ends the line with its line end, without the blanks of empty fields at its end.
  void End() {
    size_t end = text_.size();
    while (end != start_ && text_[end - 1] == ' ') --end;
    text_.resize(end);
    text_ += '\n';
  }

 private:
  std::string& text_;
  const size_t start_;
};

void AppendHeading(std::string& text, const DecisionGrid& grid, int width) {
  text += "Velmora decision grid, " + RuleSetCaption(grid.inputs.rules) + "\n";
  text += Wrapped("Plan: " + KeyInputs(grid.inputs) + ".", width);
  text += '\n';
}

std::string AgeField(const std::optional<int16_t>& age) {
  return age ? std::to_string(*age) : "";
}

// The crossover column is right-aligned under its heading; words too long for it begin
// where the heading does.
void PutCrossover(Line& line, const std::string& crossover) {
  constexpr int kColumnWidth = 12;
  if (static_cast<int>(crossover.size()) <= kColumnWidth)
    line.Put(crossover, kColumnWidth);
  else
    line.Put("   " + crossover);
}

void AppendStartAgeLine(std::string& text, const StartAgeOutcome& outcome, const PlanInputs& in) {
  Line line(text);
  line.PutNumber(outcome.startAge, 5);
  if (!outcome.beforeLifeExpectancy) {
    line.Put("      not before the life expectancy of ");
    line.PutNumber(in.lifeExpectancy);
  } else {
    std::array<char, kValueCapacity> monthly;
    const auto written = std::to_chars(monthly.begin(), monthly.end(), outcome.firstYearMonthly,
                                       std::chars_format::fixed, 0);
    line.Put(std::string_view(monthly.data(), written.ptr - monthly.data()), 13);
    const int change = outcome.reductionOrCredit;
    line.Put((change > 0 ? "+" : "") + std::to_string(change), 18);
    PutCrossover(line, CrossoverText(in, outcome.startAge, outcome.crossoverAge) +
                           LaterCrossingsText(outcome.laterCrossings));
    if (outcome.startAge == in.normalRetirementAge) line.Put("   full retirement age");
  }
  line.End();
}

// "62, 63 or 64".
std::string AgeList(const std::vector<int16_t>& ages) {
  std::string text;
  for (size_t i = 0; i < ages.size(); ++i)
    text += (i == 0 ? "" : i + 1 == ages.size() ? " or " : ", ") + std::to_string(ages[i]);
  return text;
}

// Under current law: what a start that crosses back adds to its crossover, and why a
// first-year benefit is 0.
std::string StartTableNotes(const DecisionGrid& grid) {
  std::string notes;
  std::vector<int16_t> withheld;
  bool crossesBack = false;
  for (const StartAgeOutcome& outcome : grid.startAges) {
    if (outcome.firstYearWithheld) withheld.push_back(outcome.startAge);
    if (!outcome.laterCrossings.empty()) crossesBack = true;
  }
  if (crossesBack)
    notes +=
        " A start that changes sides again within the lives names each later age from "
        "which it is behind or ahead again.";
  if (!withheld.empty())
    notes += " Note: the first-year benefit of a start at " + AgeList(withheld) +
             " is 0 because the earnings test withholds it against that year's wages; the "
             "months withheld raise the benefit from full retirement age.";
  return notes;
}

void AppendStartAgeTable(std::string& text, const DecisionGrid& grid, int width) {
  text +=
      "Start   First-year   Early reduction   Crossover\n"
      "  age    monthly $    or late credit         age\n";
  for (const StartAgeOutcome& outcome : grid.startAges)
    AppendStartAgeLine(text, outcome, grid.inputs);
  text += Wrapped(
      "The first-year monthly benefit is the worker's own, in constant dollars; the "
      "reduction or credit is in dollars a month. The crossover of an early start "
      "is the breakeven age; of a late start, the age at which it has caught up "
      "with the BASE CASE." +
          StartTableNotes(grid),
      width);
  text += '\n';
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
  const auto fits = [&scale](float value) {
    std::array<char, kValueCapacity> chars;
    return WriteValue(chars.data(), value, scale) - chars.data() <= kValueWidth;
  };
  if (widest.largest && !fits(*widest.largest)) return false;
  if (widest.smallest && !fits(*widest.smallest)) return false;
  return std::all_of(widest.nonFinite.begin(), widest.nonFinite.end(), fits);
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
  Line line(text);
  line.PutNumber(row.lifeExpectancy, 4);
  line.Put(" ");
  for (int16_t s = grid.firstStartAge; s <= grid.lastStartAge; ++s) {
    const std::optional<GridCell>& cell = row.cells[s - grid.firstStartAge];
    if (cell)
      line.PutValue(cell->finalCumulativeWithInterest, scale, kValueWidth + 1);
    else
      line.Put("", kValueWidth + 1);
    line.Put(s == row.bestStartAge ? "*" : " ");
  }
  line.End();
}

// A row is the life expectancy, a cell for each start age, and its line end.
size_t GridLineSize(const DecisionGrid& grid) {
  return 5 + grid.startAges.size() * (kValueWidth + 2) + 1;
}

void AppendGridTable(std::string& text, const DecisionGrid& grid, int width) {
  const Scale& scale = ScaleFor(grid);
  std::string notes;
  for (const std::string& note : {StartedNote(grid.inputs), SpouseStartNote(grid.inputs)})
    if (!note.empty()) notes += " Note: " + note + ".";
  text += Wrapped("Accumulated difference with interest at the last age of the comparison, in " +
                      std::string(scale.name) + ", against " + BaseCaseCaption(grid.inputs) +
                      ", by life expectancy (rows) and start age (columns); * marks the best "
                      "start age for each life expectancy." +
                      notes,
                  width);
  text += '\n';
  Line heads(text);
  heads.Put("Life ");
  for (int16_t s = grid.firstStartAge; s <= grid.lastStartAge; ++s) {
    heads.PutNumber(s, kValueWidth + 1);
    heads.Put(" ");
  }
  heads.End();
  for (const GridRow& row : grid.rows) AppendGridLine(text, row, grid, scale);
}

}  // namespace

std::string GridText(const DecisionGrid& grid, int lineWidth) {
  // The whole text is written into one string: the heading, the start-age table and the
  // paragraphs take at most some 1,500 characters besides the rows of the grid.
  std::string text;
  text.reserve(1500 + grid.rows.size() * GridLineSize(grid));
  AppendHeading(text, grid, lineWidth);
  AppendStartAgeTable(text, grid, lineWidth);
  AppendGridTable(text, grid, lineWidth);
  const std::string reading = GridReading(grid.rows, grid.inputs.rules);
  if (!reading.empty()) {
    text += '\n';
    text += Wrapped("Reading: " + reading + ".", lineWidth);
  }
  return text;
}

std::string GridCsv(const DecisionGrid& grid) {
  std::string text = "lifeExpectancy,startAge,finalCumulativeWithInterest,crossoverAge,best\n";
  for (const GridRow& row : grid.rows) {
    for (size_t i = 0; i < row.cells.size(); ++i) {
      const std::optional<GridCell>& cell = row.cells[i];
      if (!cell) continue;
      const int startAge = grid.firstStartAge + static_cast<int>(i);
      text += std::to_string(row.lifeExpectancy) + "," + std::to_string(startAge) + "," +
              text::PlainDecimal(cell->finalCumulativeWithInterest) + "," +
              AgeField(cell->crossoverAge) + "," + (startAge == row.bestStartAge ? "1" : "0") +
              "\n";
    }
  }
  return text;
}

}  // namespace velmora
