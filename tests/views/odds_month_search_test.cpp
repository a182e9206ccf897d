// The search of every start month: its best against a search that runs every pair of
// lives of every month in full, a search stopped by its progress that keeps the
// whole-year table, and the plan's own starts with their months.

#include <gtest/gtest.h>

#include <vector>

#include "engine/deduction_floors.h"
#include "engine/plan_fixture.h"
#include "views/lifetime_outcomes.h"
#include "views/odds.h"

namespace velmora {
namespace {

// A taxed single man of 68 under the rules of 2026 (born 2 January 1958, full retirement
// age 66 and 8 months), 1.5 % after inflation: 25 start months, from 68 to 70; by the
// period table.
Plan SingleMan68() {
  Plan plan = Plan2026();
  PlanInputs& in = plan.inputs;
  in.lifeTable = LifeTableKind::kPeriod;
  in.sex = Sex::kMale;
  in.currentAge = 68;
  in.retirementAge = 68;
  in.retirementMonths = 7;
  in.interestRate = 1.5f;
  in.monthlyBenefit = 2500;
  for (int age = 68; age <= 119; ++age) plan.tables.otherIncome[age] = 40000;
  ApplyDeductionFloors(plan);
  return plan;
}

TEST(OddsMonthSearch, BestIsThatOfAFullRunOfEveryMonth) {
  const Plan plan = SingleMan68();
  const Odds odds = ComputeOdds(plan);
  ASSERT_EQ(odds.months.size(), 25u);
  EXPECT_TRUE(odds.searchComplete);
  size_t best = 0;
  std::vector<double> expected;
  for (int months = 0; months <= 24; ++months) {
    Plan started = plan;
    started.inputs.retirementAge = static_cast<int16_t>(68 + months / 12);
    started.inputs.retirementMonths = static_cast<int16_t>(months % 12);
    const LifetimeOutcomes outcomes = OutcomesByEveryRun(started);
    double value = 0;
    for (int life = outcomes.FirstLife(); life <= outcomes.LastLife(); ++life)
      value += odds.worker.LastYear(life) * outcomes.At(life, 0);
    expected.push_back(value);
    if (value > expected[best]) best = expected.size() - 1;
    const MonthOddsEntry& entry = odds.months[static_cast<size_t>(months)];
    EXPECT_EQ(entry.starts.workerYears, started.inputs.retirementAge);
    EXPECT_EQ(entry.starts.workerMonths, started.inputs.retirementMonths);
    EXPECT_EQ(entry.starts.worker, MonthOf(2026, 1) + months);
    EXPECT_DOUBLE_EQ(entry.expected, value) << "start month " << months;
  }
  EXPECT_EQ(odds.bestMonth, best);
  // 68 and 11 months: the search finds what whole years miss.
  EXPECT_EQ(best, 11u);
  // The plan's own start, 68 and 7 months, is the month search's eighth.
  EXPECT_EQ(odds.planStarts.starts.workerYears, 68);
  EXPECT_EQ(odds.planStarts.starts.workerMonths, 7);
  EXPECT_EQ(odds.planStarts.starts.worker, MonthOf(2026, 8));
  EXPECT_DOUBLE_EQ(odds.planStarts.expected, expected[7]);
}

TEST(OddsMonthSearch, StoppedByItsProgressKeepsTheWholeYearTable) {
  Plan plan = SingleMan68();
  MarrySpouse(plan, 68, 68, 90);
  plan.inputs.spouseSex = Sex::kFemale;
  plan.inputs.spouseOwnBenefit = 900;
  const Odds full = ComputeOdds(plan);
  ASSERT_EQ(full.months.size(), 25u * 25u);
  std::vector<double> told;
  const Odds stopped = ComputeOdds(plan, [&told](double done) {
    told.push_back(done);
    return told.size() < 3;
  });
  EXPECT_FALSE(stopped.searchComplete);
  EXPECT_EQ(told.size(), 3u);
  for (size_t i = 0; i < told.size(); ++i) {
    EXPECT_GT(told[i], 0);
    EXPECT_LT(told[i], 1);
    if (i > 0) {
      EXPECT_GT(told[i], told[i - 1]);
    }
  }
  // The whole-year table in full, the months searched as the full search has them.
  ASSERT_EQ(stopped.entries.size(), full.entries.size());
  for (size_t i = 0; i < full.entries.size(); ++i)
    EXPECT_EQ(stopped.entries[i].expected, full.entries[i].expected);
  EXPECT_EQ(stopped.best, full.best);
  ASSERT_GE(stopped.months.size(), 3u);
  ASSERT_LT(stopped.months.size(), full.months.size());
  size_t at = 0;
  for (const MonthOddsEntry& entry : stopped.months) {
    while (full.months[at].starts.worker != entry.starts.worker ||
           full.months[at].starts.spouse != entry.starts.spouse)
      ASSERT_LT(++at, full.months.size());
    EXPECT_EQ(entry.expected, full.months[at].expected);
  }
  EXPECT_LT(stopped.bestMonth, stopped.months.size());
}

}  // namespace
}  // namespace velmora
