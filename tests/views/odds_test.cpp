// The odds of whole plans: a hand-worked expected value and chance ahead, a plan with a
// single start age against the grid's column, the health adjustment moving the best
// start, and the plans the odds refuse.

#include "views/odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/calculation.h"
#include "engine/plan_fixture.h"
#include "views/decision_grid.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

// A single worker under current law with every rate at 0 and no income, so no tax.
Plan SingleWorker(Sex sex, int16_t age) {
  Plan plan = Plan2026();
  plan.inputs.lifeTable = LifeTableKind::kPeriod;  // the figures below are the period table's
  plan.inputs.sex = sex;
  plan.inputs.currentAge = age;
  plan.inputs.retirementAge = std::max<int16_t>(62, age);
  return plan;
}

const OddsEntry& EntryOf(const Odds& odds, int16_t start) {
  for (const OddsEntry& entry : odds.entries)
    if (entry.starts.worker == start) return entry;
  throw std::logic_error("no such start");
}

TEST(Odds, HandWorkedStartAt62) {
  // A woman of 62 (born 1964, full retirement age 67). A start at 62 pays 700 a month,
  // 8400 a year, against 12000 from 67: ahead by 8400 x (L - 61) if she dies at L from 62
  // to 66, by 279600 - 3600 L from 67 on: ahead up to a death at 77, behind from 78.
  // The chance ahead is that of dying before 78: 1 - l(78) / l(62) = 1 - 69,387 / 89,767
  // by the table's survivors.
  const Odds odds = ComputeOdds(SingleWorker(Sex::kFemale, 62));
  const OddsEntry& entry = EntryOf(odds, 62);
  double expected = 0;
  for (int life = 62; life <= kLifeTableLastAge; ++life) {
    const double outcome = life <= 66 ? 8400.0 * (life - 61) : 279600.0 - 3600.0 * life;
    expected += odds.worker.LastYear(life) * outcome;
  }
  EXPECT_NEAR(entry.expected, expected, 1e-6);
  EXPECT_NEAR(entry.chanceAhead, 1 - 69387.0 / 89767, 2e-5);
  EXPECT_NEAR(entry.chanceAhead + entry.chanceBehind, 1, 1e-12);
  // The crossover with the plan's own life to 85 is 78, and the chance to reach it is
  // the chance to be alive at 78.
  EXPECT_EQ(entry.crossoverAge, 78);
  EXPECT_DOUBLE_EQ(entry.chanceToReach, odds.worker.AliveAt(78));
  // The start at full age is the BASE CASE: a tie in every lifetime.
  EXPECT_EQ(EntryOf(odds, 67).expected, 0);
  EXPECT_EQ(EntryOf(odds, 67).chanceAhead + EntryOf(odds, 67).chanceBehind, 0);
}

TEST(Odds, OneStartAgeWeighsItsGridColumn) {
  // A man of 70 has the one start 70. The grid's column of it gives the outcome of each
  // life from 71 to 99; the lives of 70 and of 100 to 119 are calculated alike.
  Plan plan = SingleWorker(Sex::kMale, 70);
  plan.inputs.interestRate = 3;
  plan.inputs.colaRate = 2.5f;
  const Odds odds = ComputeOdds(plan);
  ASSERT_EQ(odds.entries.size(), 1u);
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  double expected = 0;
  for (const GridRow& row : grid.rows)
    expected += odds.worker.LastYear(row.lifeExpectancy) *
                row.cells[70 - grid.firstStartAge]->finalCumulativeWithInterest;
  for (int life = 70; life <= kLifeTableLastAge; ++life) {
    if (life > 70 && life < 100) continue;
    Plan lived = plan;
    lived.inputs.lifeExpectancy = static_cast<int16_t>(life);
    RunCalculation(lived);
    expected += odds.worker.LastYear(life) * lived.tables.cumulativeWithInterest[life];
  }
  EXPECT_NEAR(odds.entries[0].expected, expected, 1e-6 * std::abs(expected));
}

TEST(Odds, HealthierPeopleDoBestStartingLater) {
  // No tax, no interest: an early start is ahead only in the short lives, which the
  // health adjustment makes rarer (0.25) or more common (4).
  Plan healthy = SingleWorker(Sex::kMale, 62);
  healthy.inputs.mortality = 0.25;
  Plan frail = healthy;
  frail.inputs.mortality = 4;
  const Odds healthyOdds = ComputeOdds(healthy);
  const Odds frailOdds = ComputeOdds(frail);
  EXPECT_EQ(healthyOdds.entries[healthyOdds.best].starts.worker, 70);
  EXPECT_EQ(frailOdds.entries[frailOdds.best].starts.worker, 62);
}

TEST(Odds, CoupleHasEveryPairOfStarts) {
  Plan plan = SingleWorker(Sex::kMale, 62);
  MarrySpouse(plan, 64, 67, 90);
  plan.inputs.spouseSex = Sex::kFemale;
  const Odds odds = ComputeOdds(plan);
  ASSERT_EQ(odds.entries.size(), 9u * 7u);
  EXPECT_EQ(odds.entries.front().starts.spouse, 64);
  EXPECT_EQ(odds.entries.back().starts.worker, 70);
  EXPECT_EQ(odds.entries.back().starts.spouse, 70);
  for (const OddsEntry& entry : odds.entries)
    EXPECT_LE(entry.expected, odds.entries[odds.best].expected);
  // Both at their full retirement ages: the BASE CASE itself.
  const auto base = std::find_if(odds.entries.begin(), odds.entries.end(), [](const OddsEntry& e) {
    return e.starts.worker == 67 && e.starts.spouse == 67;
  });
  ASSERT_NE(base, odds.entries.end());
  EXPECT_EQ(base->expected, 0);
}

// A start already made is the one start of its person; the other's starts are the whole
// ages still to come, in the months of attaining them. On 1 July 2027, under the rules
// of 2027: the worker born 10 May 1960 has received since June 2024, at 64; the spouse
// born 20 March 1963 attained 64 in March, so a start at 64 is a start now.
TEST(Odds, AStartAlreadyMadeIsTheOnlyStartOfItsPerson) {
  setenv("SOURCE_DATE_EPOCH", "1814400000", 1);
  Plan plan = CurrentLawPlan(RuleSet::k2027);
  PlanInputs& in = plan.inputs;
  in.sex = Sex::kMale;
  in.birthDate = BirthDate{1960, 5, 10};
  in.currentAge = 67;
  in.retirementAge = 67;
  in.lifeExpectancy = 85;
  in.started = MonthOf(2024, 6);
  MarrySpouse(plan, 64, 66, 90);
  in.spouseSex = Sex::kFemale;
  in.spouseBirthDate = BirthDate{1963, 3, 20};
  in.spouseRetirementMonths = 5;  // the odds' own starts have none
  in.spouseOwnBenefit = 300;
  const Odds odds = ComputeOdds(plan);
  // Each pair's outcomes are those of full runs of the plan with that spouse's start.
  Plan at66 = plan;
  StartSpouseAt(at66.inputs, 66);
  const LifetimeOutcomes outcomes = OutcomesByEveryRun(at66);
  unsetenv("SOURCE_DATE_EPOCH");
  ASSERT_EQ(odds.entries.size(), 7u);
  for (size_t i = 0; i < odds.entries.size(); ++i) {
    EXPECT_EQ(odds.entries[i].starts.worker, 64);
    EXPECT_EQ(odds.entries[i].starts.spouse, 64 + static_cast<int>(i));
  }
  double expected = 0;
  for (int life = outcomes.FirstLife(); life <= outcomes.LastLife(); ++life)
    for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
         ++spouseLife)
      expected += odds.worker.LastYear(life) * odds.spouse->LastYear(spouseLife) *
                  outcomes.At(life, spouseLife);
  EXPECT_NEAR(odds.entries[2].expected, expected, 1e-6 * std::abs(expected));
  // By month: the worker's June 2024 (64 and 1 month) alone, with every month of the
  // spouse from July 2027 (64 and 4 months) to March 2033, the month of attaining 70; the
  // plan's own spouse's start is 66 and 5 months, in August 2029.
  ASSERT_EQ(odds.months.size(), 69u);
  for (const MonthOddsEntry& entry : odds.months) {
    EXPECT_EQ(entry.starts.worker, MonthOf(2024, 6));
    EXPECT_EQ(entry.starts.workerYears, 64);
    EXPECT_EQ(entry.starts.workerMonths, 1);
  }
  EXPECT_EQ(odds.months.front().starts.spouse, MonthOf(2027, 7));
  EXPECT_EQ(odds.months.front().starts.spouseYears, 64);
  EXPECT_EQ(odds.months.front().starts.spouseMonths, 4);
  EXPECT_EQ(odds.months.back().starts.spouse, MonthOf(2033, 3));
  EXPECT_EQ(odds.months.back().starts.spouseYears, 70);
  EXPECT_EQ(odds.months.back().starts.spouseMonths, 0);
  EXPECT_EQ(odds.planStarts.starts.spouse, MonthOf(2029, 8));
  EXPECT_EQ(odds.planStarts.starts.spouseYears, 66);
  EXPECT_EQ(odds.planStarts.starts.spouseMonths, 5);
  EXPECT_EQ(odds.planStarts.starts.worker, MonthOf(2024, 6));
}

TEST(Odds, WeighByThePlansLifeTableAndYearsOfBirth) {
  // By the period table, a woman of 62 lives to 85 with the chance l(85) / l(62) =
  // 49,469 / 89,767 = 55.1 % of the table's survivors, a man of 62 with 35,529 / 82,563 =
  // 43.0 %.
  Plan plan = SingleWorker(Sex::kFemale, 62);
  MarrySpouse(plan, 62, 67, 90);
  plan.inputs.spouseSex = Sex::kMale;
  plan.inputs.lifeTable = LifeTableKind::kPeriod;
  plan.inputs.retirementAge = 70;  // the one start of each, to keep the search short
  plan.inputs.started = MonthOf(2026, 1);
  plan.inputs.spouseStarted = MonthOf(2026, 1);
  const Odds period = ComputeOdds(plan);
  EXPECT_NEAR(period.worker.AliveAt(85), 49469.0 / 89767, 2e-5);
  EXPECT_NEAR(period.spouse->AliveAt(85), 35529.0 / 82563, 2e-5);
  // By the cohort tables, each person's chances are those of the year of birth, 1964.
  plan.inputs.lifeTable = LifeTableKind::kCohort;
  plan.inputs.spouseBirthDate = BirthDate{1964, 8, 20};
  const Odds cohort = ComputeOdds(plan);
  EXPECT_EQ(cohort.worker.LastYear(62),
            DeathProbability(LifeTableKind::kCohort, Sex::kFemale, 1964, 62));
  EXPECT_EQ(cohort.spouse->LastYear(62),
            DeathProbability(LifeTableKind::kCohort, Sex::kMale, 1964, 62));
}

TEST(Odds, RefusedWithoutTheRulesOfCurrentLawOrASex) {
  Plan plan = SingleWorker(Sex::kFemale, 62);
  EXPECT_EQ(OddsRefusal(plan.inputs), std::nullopt);
  Plan old = plan;
  UseRuleSet(old, RuleSet::k1994);
  EXPECT_NE(OddsRefusal(old.inputs)->find("rules of 1994"), std::string::npos);
  Plan unknown = plan;
  unknown.inputs.sex = Sex::kUnknown;
  EXPECT_NE(OddsRefusal(unknown.inputs)->find("\"sex\""), std::string::npos);
  MarrySpouse(plan, 60, 62, 90);
  EXPECT_NE(OddsRefusal(plan.inputs)->find("\"spouseSex\""), std::string::npos);
}

TEST(Odds, RefusedAtAnInterestRateThatGivesNoValueToday) {
  // The last row of a life to 119 of one now 62 is at most that of attaining 120, 58
  // years away: at -99 % a dollar of it is worth 100^58 = 1e116 today, at -99.9999 %
  // 1e348, beyond a double.
  const struct {
    float rate;
    bool refused;
  } cases[] = {{-99, false}, {-99.9999f, true}, {-100, true}, {-250, true}, {100, false}};
  for (const auto& c : cases) {
    Plan plan = SingleWorker(Sex::kFemale, 62);
    plan.inputs.interestRate = c.rate;
    const std::optional<std::string> refusal = OddsRefusal(plan.inputs);
    EXPECT_EQ(refusal.has_value(), c.refused) << "interest rate " << c.rate;
    if (refusal) {
      EXPECT_NE(refusal->find("-100 %"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace velmora
