// The odds' outcomes as present values today of each lifetime taken as a plan of its
// own: a hand-worked present value of two lifetimes, the accumulated balances of before
// at an interest rate of 0, and odds that do not depend on the plan's own lives.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "engine/plan_fixture.h"
#include "views/lifetime_outcomes.h"
#include "views/odds.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

// A single worker of 62 under the rules of 2026 (born 2 January 1964, full retirement
// age 67), by the period table.
Plan SingleWoman() {
  Plan plan = Plan2026();
  plan.inputs.sex = Sex::kFemale;
  plan.inputs.lifeTable = LifeTableKind::kPeriod;
  return plan;
}

// Incomes that the benefits are taxed with, and the deduction floors a plan file gives
// the plan's own lives.
Plan Taxed(Plan plan) {
  for (int age = 62; age <= 67; ++age) plan.tables.otherIncome[age] = 30000;
  for (int age = 68; age <= 119; ++age) plan.tables.otherIncome[age] = 24000;
  ApplyDeductionFloors(plan);
  return plan;
}

TEST(OddsPresentValue, HandWorkedForTwoLifetimes) {
  // No income, no tax, prices and benefits level, 2 % after inflation. A start at 62
  // pays 700 a month, 8,400 a year, against 12,000 from 67: the yearly difference is
  // +8,400 in 2026 to 2030 (ages 62 to 66) and -3,600 from 2031 (67) on, each row worth
  // 1 / 1.02^(year - 2026) today. The discount factors: 1, 0.980392157, 0.961168781,
  // 0.942322335, 0.923845426, then 0.905730810, 0.887971382, 0.870560179, 0.853490371.
  // A life to 64: 8,400 x (1 + 0.980392157 + 0.961168781) = 24,709.11.
  // A life to 70: 8,400 x 4.807728699 - 3,600 x 3.517752742 = 40,384.92 - 12,663.91
  // = 27,721.01.
  Plan plan = SingleWoman();
  plan.inputs.interestRate = 2;
  const LifetimeOutcomes outcomes = OutcomesByEveryRun(plan);
  EXPECT_NEAR(outcomes.At(64, 0), 24709.11, 0.01);
  EXPECT_NEAR(outcomes.At(70, 0), 27721.01, 0.01);
  // The accumulated balance with interest at 70 is more: dollars of the early years
  // carry interest to the last age instead of being discounted to today.
  Plan lived = plan;
  lived.inputs.lifeExpectancy = 70;
  RunCalculation(lived);
  EXPECT_GT(lived.tables.cumulativeWithInterest[70], outcomes.At(70, 0) + 1000);
}

// The accumulated difference at the last age of each lifetime's own plan (the balance
// the odds weighed before), weighed by the chance of each life.
double ExpectedBalance(const Plan& started, const Odds& odds) {
  const EnteredDeductions entered = EnteredDeductionsOf(started);
  double expected = 0;
  for (int life = odds.worker.FirstLife(); life <= odds.worker.LastLife(); ++life) {
    Plan lived = started;
    SetLivesAndFloors(lived, entered, static_cast<int16_t>(life), 0);
    RunCalculation(lived);
    expected += odds.worker.LastYear(life) *
                lived.tables.cumulativeWithInterest[LastTableAge(lived.inputs)];
  }
  return expected;
}

TEST(OddsPresentValue, AtInterest0TheExpectedBalance) {
  // Taxed benefits, prices rising 3 % and benefits 2.5 %: at an interest rate of 0 the
  // present value is the sum of the yearly differences, which the balance accumulates
  // rounded to the dollar each year; the two differ by less than a dollar.
  Plan plan = Taxed(SingleWoman());
  plan.inputs.inflationRate = 3;
  plan.inputs.colaRate = 2.5f;
  const Odds odds = ComputeOdds(plan);
  for (const OddsEntry& entry : odds.entries) {
    Plan started = plan;
    StartWorkerAt(started.inputs, entry.starts.worker);
    EXPECT_NEAR(entry.expected, ExpectedBalance(started, odds), 1.0)
        << "start " << entry.starts.worker;
  }
}

// Every figure of the odds of the two plans, to the bit.
void ExpectSameOdds(const Odds& a, const Odds& b) {
  ASSERT_EQ(a.entries.size(), b.entries.size());
  for (size_t i = 0; i < a.entries.size(); ++i) {
    EXPECT_EQ(a.entries[i].expected, b.entries[i].expected) << "whole-year start " << i;
    EXPECT_EQ(a.entries[i].chanceAhead, b.entries[i].chanceAhead);
    EXPECT_EQ(a.entries[i].chanceBehind, b.entries[i].chanceBehind);
  }
  ASSERT_EQ(a.months.size(), b.months.size());
  for (size_t i = 0; i < a.months.size(); ++i)
    EXPECT_EQ(a.months[i].expected, b.months[i].expected) << "start month " << i;
  EXPECT_EQ(a.best, b.best);
  EXPECT_EQ(a.bestMonth, b.bestMonth);
}

TEST(OddsPresentValue, OddsDoNotDependOnThePlansOwnLives) {
  // Each plan has the floors of its own lives, as loading it from a file gives them; an
  // entered deduction above them stays in both.
  const struct {
    const char* name;
    bool married;
    int16_t life;
    int16_t spouseLife;
  } cases[] = {{"single to 85", false, 85, 0},
               {"single to 99", false, 99, 0},
               {"couple to 80 and 95", true, 80, 95},
               {"couple to 99 and 71", true, 99, 71}};
  const auto planOf = [](bool married, int16_t life, int16_t spouseLife) {
    Plan plan = SingleWoman();
    plan.inputs.currentAge = 68;
    plan.inputs.retirementAge = 68;
    plan.inputs.interestRate = 2;
    plan.inputs.lifeExpectancy = life;
    if (married) {
      MarrySpouse(plan, 67, 67, spouseLife);
      plan.inputs.spouseSex = Sex::kMale;
      plan.inputs.spouseOwnBenefit = 400;
    }
    plan.tables.deduction[75] = 60000;
    return Taxed(plan);
  };
  for (const bool married : {false, true}) {
    const Odds* first = nullptr;
    std::vector<Odds> odds;
    odds.reserve(2);
    for (const auto& c : cases) {
      if (c.married != married) continue;
      SCOPED_TRACE(c.name);
      odds.push_back(ComputeOdds(planOf(c.married, c.life, c.spouseLife)));
      if (first) {
        ExpectSameOdds(*first, odds.back());
      } else {
        first = &odds.front();
      }
    }
  }
}

}  // namespace
}  // namespace velmora
