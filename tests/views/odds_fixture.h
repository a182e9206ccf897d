#pragma once
// Odds built by hand, so that the text and the window are checked on figures chosen to
// show a fault, without the calculation that finds them.

#include <vector>

#include "engine/plan_fixture.h"
#include "views/odds.h"

namespace velmora {

// Each person's chances to be alive as the calculation gives them, of a worker and a
// spouse of 70 (one start each, so that it is quick); nothing else of it is kept.
inline Odds OddsOfSeventyYearOlds(bool married) {
  Plan plan = Plan2026();
  plan.inputs.currentAge = 70;
  plan.inputs.retirementAge = 70;
  plan.inputs.sex = Sex::kMale;
  if (married) {
    MarrySpouse(plan, 70, 70, 90);
    plan.inputs.spouseSex = Sex::kFemale;
  }
  return ComputeOdds(plan);
}

// A worker of 62, and a spouse of 60 when married, who start at 65 and 66; the full
// retirement ages 67; no starts yet.
inline Odds HandOdds(bool married) {
  Odds odds = OddsOfSeventyYearOlds(married);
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
  odds.inputs = in;
  odds.entries.clear();
  odds.best = 0;
  odds.months.clear();
  odds.bestMonth = 0;
  odds.planStarts = {};
  odds.searchComplete = true;
  return odds;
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
