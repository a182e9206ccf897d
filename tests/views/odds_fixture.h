#pragma once
// Odds built by hand, so that the text and the window are checked on figures chosen to
// show a fault, without the calculation that finds them.

#include <optional>
#include <vector>

#include "views/odds.h"

namespace velmora {

// A worker of 62, and a spouse of 60 when married; the full retirement ages 67.
inline Odds HandOdds(bool married) {
  PlanInputs in;
  in.rules = RuleSet::k2026;
  in.currentYear = 2026;
  in.currentAge = 62;
  in.retirementAge = 65;
  in.normalRetirementAge = 67;
  in.interestRate = 2.5f;
  in.sex = Sex::kMale;
  if (married) {
    in.spouseAge = 60;
    in.spouseRetirementAge = 66;
    in.spouseNormalRetirementAge = 67;
    in.spouseSex = Sex::kFemale;
  }
  std::optional<LifetimeOdds> spouse;
  if (married) spouse.emplace(LifeTable2023(), Sex::kFemale, 60, 1);
  return {in,
          &LifeTable2023(),
          LifetimeOdds(LifeTable2023(), Sex::kMale, 62, 1),
          spouse,
          {},
          0,
          {},
          0,
          {},
          true,
          std::nullopt};
}

inline OddsEntry HandEntry(StartPair starts, double expected, double ahead = 0.5,
                           double behind = 0.5) {
  OddsEntry entry;
  entry.starts = starts;
  entry.expected = expected;
  entry.chanceAhead = ahead;
  entry.chanceBehind = behind;
  return entry;
}

inline MonthOddsEntry HandMonth(MonthStarts starts, double expected, double ahead = 0.5,
                                double behind = 0.5) {
  return {starts, expected, ahead, behind};
}

// The whole-year entries in order, the best being the largest (the first of a tie).
inline void SetEntries(Odds& odds, std::vector<OddsEntry> entries) {
  odds.entries = std::move(entries);
  odds.best = 0;
  for (size_t i = 1; i < odds.entries.size(); ++i)
    if (odds.entries[i].expected > odds.entries[odds.best].expected) odds.best = i;
}

}  // namespace velmora
