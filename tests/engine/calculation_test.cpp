#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/comparison.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

// The tables bit for bit, and what the run derives.
void ExpectSameResults(const Plan& a, const Plan& b) {
  EXPECT_EQ(std::memcmp(&a.tables, &b.tables, sizeof a.tables), 0);
  const PlanInputs& x = a.inputs;
  const PlanInputs& y = b.inputs;
  EXPECT_EQ(x.birthYear, y.birthYear);
  EXPECT_EQ(x.spouseBirthYear, y.spouseBirthYear);
  EXPECT_EQ(x.normalRetirementAge, y.normalRetirementAge);
  EXPECT_EQ(x.spouseNormalRetirementAge, y.spouseNormalRetirementAge);
  EXPECT_EQ(x.earlyReduction, y.earlyReduction);
  EXPECT_EQ(x.lateCredit, y.lateCredit);
  EXPECT_EQ(x.spouseEarlyReduction, y.spouseEarlyReduction);
  EXPECT_EQ(x.breakevenAge, y.breakevenAge);
}

void GiveIncomes(Plan& plan) {
  for (int age = 62; age <= 99; ++age) {
    plan.tables.earnedIncome[age] = 20000.5f + 500 * age;
    plan.tables.otherIncome[age] = 9000;
    plan.tables.deduction[age] = 6350;
  }
}

TEST(RunCalculation, StartUpPlanGivesTwoEqualCases) {
  Plan plan = StartUpPlan();
  RunCalculation(plan);
  EXPECT_EQ(plan.inputs.birthYear, 1932);
  EXPECT_EQ(plan.inputs.normalRetirementAge, 65);
  for (int age = 0; age < kAgeTableSize; ++age) {
    EXPECT_EQ(plan.tables.yearlyDifference[age], 0) << age;
    EXPECT_EQ(plan.tables.cumulativeDifference[age], 0) << age;
    EXPECT_EQ(plan.tables.cumulativeWithInterest[age], 0) << age;
  }
  EXPECT_EQ(plan.tables.baseNetIncome[70], 12000);
  EXPECT_EQ(plan.inputs.breakevenAge, 0);
}

TEST(RunCalculation, EarlyStartOfTheSingleWorkerBreaksEvenAt79) {
  Plan plan = EarlyStartPlan(false);
  RunCalculation(plan);
  const AgeTables& t = plan.tables;
  for (int age = 62; age <= 64; ++age) EXPECT_EQ(t.yearlyDifference[age], 9600) << age;
  for (int age = 65; age <= 85; ++age) EXPECT_EQ(t.yearlyDifference[age], -2400) << age;
  EXPECT_EQ(t.yearlyDifference[86], 0);
  EXPECT_EQ(t.yearInterest[62], 288);
  EXPECT_EQ(t.accumulatedInterest[63], 288 + 576);
  EXPECT_GT(t.cumulativeWithInterest[78], 0);
  EXPECT_LT(t.cumulativeWithInterest[79], 0);
  EXPECT_EQ(plan.inputs.breakevenAge, 79);
  // After both lives only the interest goes on, with the sign of the balance.
  EXPECT_EQ(t.cumulativeDifference[150], t.cumulativeDifference[86]);
  EXPECT_LT(t.yearInterest[150], 0);
}

// Without interest the balance after both lives stays where it ended; an early start
// behind from 77 stays behind at every later age, so its breakeven stays at 77.
TEST(RunCalculation, WithoutInterestTheBalanceAfterBothLivesStaysAsItEnded) {
  Plan plan = EarlyStartPlan(false);
  plan.inputs.interestRate = 0;
  RunCalculation(plan);
  const AgeTables& t = plan.tables;
  // 3 x 9600 ahead by 64, then 2400 less a year from 65: 0 at 76, -2400 at 77.
  EXPECT_EQ(t.cumulativeWithInterest[76], 0);
  EXPECT_EQ(t.cumulativeWithInterest[77], -2400);
  for (const int age : {85, 86, 120, 150}) {
    EXPECT_EQ(t.cumulativeWithInterest[age], 28800 - 21 * 2400) << age;
    EXPECT_EQ(t.accumulatedInterest[age], 0) << age;
  }
  EXPECT_EQ(plan.inputs.breakevenAge, 77);
}

TEST(RunCalculation, SpouseWhoStartsEarlyToo) {
  Plan plan = EarlyStartPlan(true);
  RunCalculation(plan);
  const AgeTables& t = plan.tables;
  // The household benefit is the worker's and the spouse's, taxed on the worker's alone.
  EXPECT_EQ(t.optionBenefit[64], 9600 + 4500);
  EXPECT_EQ(t.baseBenefit[67], 12000 + 6000);
  EXPECT_EQ(t.baseBenefit[90], 12000);  // survivor year
  EXPECT_EQ(t.optionTax[64], 0);
  EXPECT_EQ(plan.inputs.breakevenAge, 78);
}

TEST(RunCalculation, NoBreakevenUnlessTheOptionStartsEarly) {
  for (const int16_t start : {65, 66, 70}) {
    Plan plan = StartUpPlan();
    plan.inputs.retirementAge = start;
    RunCalculation(plan);
    EXPECT_EQ(plan.inputs.breakevenAge, 0) << start;
    if (start > 65) {
      EXPECT_LT(plan.tables.cumulativeWithInterest[65], 0) << start;
    }
  }
}

TEST(RunCalculation, EarlyStartThatStaysAheadHasNoBreakeven) {
  Plan plan = EarlyStartPlan(false);
  plan.inputs.lifeExpectancy = 64;  // the BASE CASE never draws
  RunCalculation(plan);
  EXPECT_GT(plan.tables.cumulativeWithInterest[150], 0);
  EXPECT_EQ(plan.inputs.breakevenAge, 0);
}

TEST(RunCalculation, EarnedAndOtherIncomeCancelInTheDifference) {
  Plan plan = EarlyStartPlan(true);
  GiveIncomes(plan);
  const AgeTables inputTables = plan.tables;
  RunCalculation(plan);
  const AgeTables& t = plan.tables;
  EXPECT_EQ(t.baseNetIncome[90], 12000 + t.earnedIncome[90] + 9000);  // no tax after 85
  EXPECT_EQ(t.yearlyDifference[90], -2400);
  EXPECT_EQ(t.baseTax[90], 0);
  EXPECT_GT(t.baseTax[70], 0);
  EXPECT_EQ(t.earnedIncome, inputTables.earnedIncome);
  EXPECT_EQ(t.otherIncome, inputTables.otherIncome);
  EXPECT_EQ(t.deduction, inputTables.deduction);
}

// Incomes long before any benefit or tax and long after both lives still count in the
// net incomes, and the other side of them in the balance: the ages nothing is paid or
// taxed at are not all quiet.
TEST(RunCalculation, IncomesOutsideThePaidYearsCount) {
  Plan plan = EarlyStartPlan(true);
  plan.inputs.interestRate = 0;
  plan.tables.earnedIncome[40] = 1000;
  plan.tables.otherIncome[140] = 250;
  RunCalculation(plan);
  const AgeTables& t = plan.tables;
  EXPECT_EQ(t.baseNetIncome[40], 1000);
  EXPECT_EQ(t.optionNetIncome[40], 1000);
  EXPECT_EQ(t.baseNetIncome[39], 0);
  EXPECT_EQ(t.optionNetIncome[140], 250);
  EXPECT_EQ(t.baseNetIncome[141], 0);
  EXPECT_EQ(t.yearlyDifference[140], 0);
  EXPECT_EQ(t.cumulativeWithInterest[140], t.cumulativeWithInterest[100]);
}

TEST(RunCalculation, SecondRunGivesTheSame) {
  Plan plan = EarlyStartPlan(true);
  GiveIncomes(plan);
  RunCalculation(plan);
  const Plan first = plan;
  RunCalculation(plan);
  ExpectSameResults(plan, first);
}

TEST(RunCalculation, ShorterLivesLeaveNothingOfTheEarlierRun) {
  Plan plan = EarlyStartPlan(true);
  GiveIncomes(plan);
  plan.inputs.lifeExpectancy = 99;
  plan.inputs.spouseLifeExpectancy = 99;
  RunCalculation(plan);
  plan.inputs.lifeExpectancy = 70;
  plan.inputs.spouseLifeExpectancy = 75;
  RunCalculation(plan);

  Plan fresh = EarlyStartPlan(true);
  GiveIncomes(fresh);
  fresh.inputs.lifeExpectancy = 70;
  fresh.inputs.spouseLifeExpectancy = 75;
  RunCalculation(fresh);
  ExpectSameResults(plan, fresh);
  EXPECT_EQ(plan.tables.baseTax[71], 0);
  EXPECT_EQ(plan.tables.baseSpouseBenefit[78], 0);
}

// The comparison alone, on benefit tables laid out by hand: with no tax, no incomes
// and no base benefit, each yearly difference is the option benefit of the year.
class Comparison : public ::testing::Test {
 protected:
  void Compare(std::initializer_list<float> differences, float interestRate) {
    int age = 1;
    for (const float d : differences) plan.tables.optionBenefit[age++] = d;
    plan.inputs.interestRate = interestRate;
    CompareCases(plan);
  }
  Plan plan;
};

TEST_F(Comparison, RunningDifferenceRoundsTiesToEven) {
  Compare({2.5f, 1.0f, 0.5f, -6.5f, -1.5f, 0.25f}, 0);
  const float expected[] = {2, 3, 4, -2, -4, -4};  // 2.5, 3, 3.5, -2.5, -3.5, -3.75
  for (int age = 1; age <= 6; ++age) {
    EXPECT_EQ(plan.tables.cumulativeDifference[age], expected[age - 1]) << age;
  }
}

TEST_F(Comparison, InterestIsTruncatedTowardZero) {
  Compare({-150, 0, 300}, 3);
  const AgeTables& t = plan.tables;
  EXPECT_EQ(t.yearInterest[1], -4);  // -4.5
  EXPECT_EQ(t.yearInterest[2], -4);  // on the balance alone, not on the interest
  EXPECT_EQ(t.accumulatedInterest[2], -8);
  EXPECT_EQ(t.cumulativeWithInterest[2], -158);
  EXPECT_EQ(t.yearInterest[3], 4);  // 4.5
  EXPECT_EQ(t.cumulativeWithInterest[3], 150 - 4);
}

TEST_F(Comparison, InterestIsAFloatBeforeItIsTruncated) {
  Compare({1000}, 3.3f);  // 1000 x 3.2999999523 / 100 is 32.9999995, the float 33
  EXPECT_EQ(plan.tables.yearInterest[1], 33);
}

TEST_F(Comparison, BreakevenIsTheFirstNegativeAgeOfAnEarlyStart) {
  plan.inputs.normalRetirementAge = 65;
  plan.inputs.retirementAge = 62;
  Compare({0, 0, 10, -4, -3, -3}, 0);      // balances 0, 0, 10, 6, 3, 0, then 0 for ever
  EXPECT_EQ(plan.inputs.breakevenAge, 0);  // 0 is not below 0
  plan.tables.optionBenefit[7] = -1;
  CompareCases(plan);
  EXPECT_EQ(plan.inputs.breakevenAge, 7);
}

TEST(LastTableAge, LongerOfTheTwoLivesInTheWorkersAges) {
  Plan plan = StartUpPlan();
  EXPECT_EQ(LastTableAge(plan.inputs), 85);
  plan.inputs.lifeExpectancy = 70;
  MarrySpouse(plan, 60, 62, 90);
  EXPECT_EQ(LastTableAge(plan.inputs), 92);
  plan.inputs.spouseLifeExpectancy = 65;
  EXPECT_EQ(LastTableAge(plan.inputs), 70);
  plan.inputs.currentAge = 65;
  MarrySpouse(plan, 20, 62, 99);
  EXPECT_EQ(LastTableAge(plan.inputs), 144);
  plan.inputs.lifeExpectancy = 30000;
  EXPECT_EQ(LastTableAge(plan.inputs), 200);  // never past the tables
}

TEST(RunCalculation, InflationOfMinus100LeavesNoBenefitAndNoBreakeven) {
  for (const float inflation : {-100.0f, -250.0f}) {
    Plan plan = EarlyStartPlan(true);
    plan.inputs.inflationRate = inflation;
    RunCalculation(plan);
    for (int age = 0; age < kAgeTableSize; ++age) {
      EXPECT_EQ(plan.tables.baseBenefit[age], 0) << age;
      EXPECT_EQ(plan.tables.optionBenefit[age], 0) << age;
      EXPECT_EQ(plan.tables.cumulativeWithInterest[age], 0) << age;
    }
    EXPECT_EQ(plan.inputs.breakevenAge, 0);
  }
}

// Inputs at and beyond the ends of what the screens allow still give a defined run that
// stays inside the tables; a sanitizer build checks the arithmetic on the way.
TEST(RunCalculation, ExtremeInputsStayInsideTheTables) {
  constexpr float kSentinel = 7;
  const int16_t ages[] = {-32768, 0, 19, 62, 70, 99, 32767};
  const int16_t benefits[] = {-32768, -1, 9999, 32767};
  struct Rates {
    float interest, inflation, cola;
  } rates[] = {
      {100, -99.99999f, 100},   // growth beyond the float range
      {-3.4e38f, 3, -3.4e38f},  // a huge negative growth and interest
      {-100, -100, -100},       // no real growth at all
      {100, -3.4e38f, 100},     // a negative deflator
      {0, 0, -3.4e38f},
  };
  const float incomes[] = {-3.4e38f, 0.5f, 3.4e38f};
  for (const int16_t age : ages) {
    for (const int16_t benefit : benefits) {
      for (const Rates& r : rates) {
        for (const float income : incomes) {
          Plan plan = StartUpPlan();
          PlanInputs& in = plan.inputs;
          in.currentAge = in.retirementAge = age;
          in.lifeExpectancy = in.spouseLifeExpectancy = 99;
          in.spouseAge = in.spouseRetirementAge = 62;
          in.ageDifference = static_cast<int16_t>(-age);
          in.monthlyBenefit = benefit;
          in.interestRate = r.interest;
          in.inflationRate = r.inflation;
          in.colaRate = r.cola;
          plan.tables.earnedIncome.fill(income);
          plan.tables.otherIncome.fill(income);
          plan.tables.deduction.fill(-income);
          AgeTable* outputs[] = {&plan.tables.baseBenefit, &plan.tables.optionTax,
                                 &plan.tables.optionSpouseBenefit,
                                 &plan.tables.cumulativeWithInterest};
          for (AgeTable* table : outputs) {
            (*table)[0] = kSentinel;
            std::fill(table->begin() + 151, table->end(), kSentinel);
          }
          RunCalculation(plan);
          for (AgeTable* table : outputs) {
            EXPECT_EQ((*table)[0], kSentinel);
            EXPECT_EQ((*table)[151], kSentinel);
            EXPECT_EQ((*table)[200], kSentinel);
          }
          EXPECT_TRUE(std::isfinite(plan.tables.cumulativeDifference[150]));
          EXPECT_GE(in.breakevenAge, 0);
          EXPECT_LE(in.breakevenAge, 150);
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
