#pragma once
// The odds as text of at most 80 columns, and as CSV.

#include <cstdint>
#include <string>
#include <vector>

#include "views/odds.h"
#include "views/view_text.h"

namespace velmora {

// How near a whole-year start's expected value is to the best: its shortfall as a share
// of the table's spread, from the best to the worst start.
enum class Closeness : uint8_t { kBest, kWithin5, kWithin25, kFarther };
Closeness ClosenessOf(const Odds& odds, double expected);

// What marks the whole-year table's figures: the best alone (as --odds writes it), a
// mark for each closeness (for a screen without colours), or the best alone with a
// legend of the colours a screen paints the figures in.
enum class OddsMarks : uint8_t { kBest, kCloseness, kColours };

// A figure of the whole-year table, or a sample of the legend: its line of the text
// (from 0), first column (from 0) and width.
struct OddsCell {
  size_t line = 0;
  int column = 0;
  int width = 0;
  Closeness closeness = Closeness::kFarther;
};

struct OddsLayout {
  std::string text;
  std::vector<OddsCell> cells;
};

// The heading with the rule set and the life table, the plan, each person's chance to
// be alive at 70, 80, 90 and 100, the table of the whole-year starts (for a couple, of
// every pair, then of the spouse's start with the worker's best) as present values, and
// the reading (views/odds_reading.h); the words wrapped to lines of width columns (the
// tables take 77).
OddsLayout OddsTextLayout(const Odds& odds, int width, OddsMarks marks);
std::string OddsText(const Odds& odds, int width = kViewLineWidth);

// One line per start month (pair), or per whole-year start when the odds have no month
// search: startAge,startMonths,spouseStartAge,spouseStartMonths,expected,chanceAhead,
// chanceBehind,best.
std::string OddsCsv(const Odds& odds);

// Why the figures cannot be told, for standard error, when a pair of lives gives none.
std::string OddsOutOfRangeMessage(const OddsOutOfRange& where);

}  // namespace velmora
