#pragma once
// The odds as text of at most 80 columns, and as CSV.

#include <string>

#include "views/odds.h"
#include "views/view_text.h"

namespace velmora {

// The heading with the rule set and the life table, the plan, each person's chance to
// be alive at 70, 80, 90 and 100, the table of the start ages (for a couple, of every
// pair of start ages, then of the spouse's start with the worker's best), and the
// reading of the best start; the words wrapped to lines of width columns (the tables
// take 77).
std::string OddsText(const Odds& odds, int width = kViewLineWidth);

// One line per start age, or pair of start ages:
// startAge,spouseStartAge,expected,chanceAhead,chanceBehind,best.
std::string OddsCsv(const Odds& odds);

// The one sentence that tells the best start, such as "On the odds, start at 70 with
// your spouse at 67: $24,100 ahead of the BASE CASE, ahead in 61 % of lifetimes."
std::string OddsReading(const Odds& odds);

// Why the figures cannot be told, for standard error, when a pair of lives gives none.
std::string OddsOutOfRangeMessage(const OddsOutOfRange& where);

}  // namespace velmora
