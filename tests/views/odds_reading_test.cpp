// The one sentence that reads the odds: the best start with what it is worth against
// the BASE CASE and how often it comes out ahead; the BASE CASE named only when the best
// start is the BASE CASE itself.

#include <gtest/gtest.h>

#include <optional>

#include "views/odds_text.h"

namespace velmora {
namespace {

Odds OddsWithBest(StartPair starts, double expected, double ahead, double behind) {
  PlanInputs in;
  in.normalRetirementAge = 67;
  in.spouseNormalRetirementAge = 67;
  in.spouseAge = starts.spouse > 0 ? 60 : 0;
  std::optional<LifetimeOdds> spouse;
  if (in.spouseAge > 0) spouse.emplace(LifeTableKind::kPeriod, Sex::kFemale, 1966, 60, 1);
  OddsEntry best;
  best.starts = starts;
  best.expected = expected;
  best.chanceAhead = ahead;
  best.chanceBehind = behind;
  return {in,
          &LifeTable2023(),
          LifetimeOdds(LifeTableKind::kPeriod, Sex::kMale, 1964, 62, 1),
          spouse,
          {best},
          0,
          {},
          0,
          {},
          true,
          std::nullopt};
}

TEST(OddsReading, TellsTheBestStartAgainstTheBaseCase) {
  const struct {
    Odds odds;
    const char* reading;
  } cases[] = {
      {OddsWithBest({70, 0}, 24137.4, 0.614, 0.38),
       "On the odds, start at 70: $24,137 ahead of the BASE CASE, ahead in 61 % of lifetimes."},
      {OddsWithBest({70, 67}, 24100.2, 0.6149, 0.3),
       "On the odds, start at 70 with your spouse at 67: $24,100 ahead of the BASE CASE, ahead "
       "in 61 % of lifetimes."},
      {OddsWithBest({62, 64}, -3100.5, 0.2, 0.8),
       "On the odds, start at 62 with your spouse at 64: $3,101 behind the BASE CASE, ahead in "
       "20 % of lifetimes."},
      {OddsWithBest({67, 67}, 0, 0, 0),
       "On the odds, start at 67 with your spouse at 67: the BASE CASE itself, as no other "
       "start is worth more."},
      {OddsWithBest({67, 0}, 0, 0, 0),
       "On the odds, start at 67: the BASE CASE itself, as no other start is worth more."},
      // Without a benefit every start ties with the BASE CASE; the earliest is not it.
      {OddsWithBest({62, 0}, 0, 0, 0),
       "On the odds, start at 62: no different from the BASE CASE in any lifetime."},
  };
  for (const auto& c : cases) EXPECT_EQ(OddsReading(c.odds), c.reading);
}

}  // namespace
}  // namespace velmora
