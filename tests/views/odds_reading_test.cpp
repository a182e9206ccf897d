// The sentences that read the odds: the best start (month) with what it is worth against
// the BASE CASE and how often it comes out ahead; what the plan's own starts cost against
// it; how far each person's start moves the expected value with the other's at its best.
// They go by the month search when it went to its end, else by the whole-year table.

#include "views/odds_reading.h"

#include <gtest/gtest.h>

#include "views/odds_fixture.h"

namespace velmora {
namespace {

Odds OddsWithBest(StartPair starts, double expected, double ahead, double behind) {
  Odds odds = HandOdds(starts.spouse > 0);
  SetEntries(odds, {HandEntry(starts, expected, ahead, behind)});
  return odds;
}

TEST(OddsReading, TellsTheBestWholeYearStartWithoutAMonthSearch) {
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

// A couple's month search: the worker at 69 and 8 months or 70, the spouse at 65 and 7
// months or 66; the plan's own starts 70 and 66.
Odds CoupleByMonth() {
  Odds odds = HandOdds(true);
  SetEntries(odds, {HandEntry({69, 65}, 9000), HandEntry({70, 66}, 900)});
  const MonthStarts best{69, 8, 65, 7, MonthOf(2034, 2), MonthOf(2031, 7)};
  const MonthStarts plan{70, 0, 66, 0, MonthOf(2034, 6), MonthOf(2031, 12)};
  odds.months = {HandMonth(best, 12600.4, 0.614, 0.386),
                 HandMonth({69, 8, 66, 0, MonthOf(2034, 2), MonthOf(2031, 12)}, 11000),
                 HandMonth({70, 0, 65, 7, MonthOf(2034, 6), MonthOf(2031, 7)}, 1500),
                 HandMonth(plan, 900)};
  odds.bestMonth = 0;
  odds.planStarts = odds.months[3];
  return odds;
}

TEST(OddsReading, TellsTheBestMonthsThePlansCostAndWhoseChoiceMattersMore) {
  const Odds odds = CoupleByMonth();
  EXPECT_EQ(FullReading(odds),
            (std::vector<std::string>{
                "On the odds, start at 69 and 8 months, in February 2034, with your spouse at 65 "
                "and 7 months, in July 2031: $12,600 ahead of the BASE CASE, ahead in 61 % of "
                "lifetimes.",
                "The plan starts you at 70, in June 2034, with your spouse at 66, in December "
                "2031: on the odds that is expected to cost $11,700 against the best start ($900 "
                "instead of $12,600 against the BASE CASE).",
                // With the spouse at 65 and 7 months: 12,600 - 1,500; with the worker at 69 and
                // 8 months: 12,600 - 11,000.
                "Your start moves the expected value by up to $11,100 with your spouse's at its "
                "best, your spouse's by up to $1,600 with yours at its best: your choice matters "
                "more."}));
}

TEST(OddsReading, SpreadsHoldTheOtherAtItsBestAndNameWhoseChoiceMatters) {
  Odds odds = CoupleByMonth();
  // Now the spouse's start moves more: 12,600 - 100 against 12,600 - 11,000.
  odds.months[1].expected = 100;
  const ReadStarts read = StartsToRead(odds);
  EXPECT_DOUBLE_EQ(WorkerSpread(read).dollars, 11100.4);
  EXPECT_DOUBLE_EQ(SpouseSpread(read).dollars, 12500.4);
  EXPECT_EQ(WorkerSpread(read).starts, 2u);
  EXPECT_TRUE(SpreadReading(odds).ends_with("your spouse's choice matters more."))
      << SpreadReading(odds);
  odds.months[1].expected = 1500.4;
  EXPECT_TRUE(SpreadReading(odds).ends_with("the two choices matter alike."))
      << SpreadReading(odds);
  // A spouse who already receives has one start.
  odds.months = {odds.months[0], odds.months[2]};
  odds.planStarts = odds.months[1];
  EXPECT_EQ(SpreadReading(odds),
            "Only your start is still to choose: it moves the expected value by up to $11,100.");
}

TEST(OddsReading, ThePlansOwnStartAtTheBestCostsNothing) {
  Odds odds = CoupleByMonth();
  odds.planStarts = odds.months[0];
  EXPECT_TRUE(PlanStartsReading(odds).ends_with(": on the odds no start is worth more."))
      << PlanStartsReading(odds);
}

TEST(OddsReading, AStoppedSearchGoesByTheWholeYears) {
  Odds odds = CoupleByMonth();
  SetEntries(odds, {HandEntry({69, 65}, 9000), HandEntry({69, 66}, 8000), HandEntry({70, 65}, 1200),
                    HandEntry({70, 66}, 900)});
  odds.inputs.retirementAge = 70;
  odds.searchComplete = false;
  odds.months.resize(2);
  EXPECT_EQ(FullReading(odds),
            (std::vector<std::string>{
                "The search of every start month was stopped: what follows goes by the "
                "whole-year starts.",
                "On the odds, start at 69 with your spouse at 65: $9,000 ahead of the BASE CASE, "
                "ahead in 50 % of lifetimes.",
                "The plan starts you at 70 with your spouse at 66: on the odds that is expected "
                "to cost $8,100 against the best start ($900 instead of $9,000 against the BASE "
                "CASE).",
                "Your start moves the expected value by up to $7,800 with your spouse's at its "
                "best, your spouse's by up to $1,000 with yours at its best: your choice matters "
                "more."}));
  // The plan's own starts, 65 and 66, are not among these whole years.
  odds.inputs.retirementAge = 65;
  EXPECT_EQ(PlanStartsReading(odds), "");
}

TEST(OddsReading, ASingleWorkersPlanAmongTheWholeYearsAndItsSpread) {
  Odds odds = HandOdds(false);
  SetEntries(odds, {HandEntry({64, 0}, -2500), HandEntry({65, 0}, 1200), HandEntry({66, 0}, 4000)});
  EXPECT_EQ(PlanStartsReading(odds),
            "The plan starts you at 65: on the odds that is expected to cost $2,800 against the "
            "best start ($1,200 instead of $4,000 against the BASE CASE).");
  EXPECT_EQ(SpreadReading(odds),
            "Your start moves the expected value by up to $6,500 from the worst start to the "
            "best.");
  // A start with months past the age is not one of the whole years.
  odds.inputs.retirementMonths = 6;
  EXPECT_EQ(PlanStartsReading(odds), "");
}

}  // namespace
}  // namespace velmora
