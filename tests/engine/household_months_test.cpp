// What each person is paid a month at the starts of each case and after the first death,
// worked by hand from household.md's amounts (5/9 of 1 % of the own benefit for each of
// the first 36 months early and 5/12 of 1 % beyond; 25/36 of 1 % of the spouse part and
// 5/12 of 1 % beyond; 2/3 of 1 % of credit a month; the survivor's 28.5 % over the 84
// months from 60 to 67) and the widow(er)'s limit of POMS RS 00615.320: 82.5 % of the
// deceased's benefit, or the deceased's reduced amount when larger. Both are born on the
// 2nd, so that each attains an age throughout the month of the birthday.

#include "engine/household_months.h"

#include <gtest/gtest.h>

#include "household_fixture.h"

namespace velmora {
namespace {

// The worker, born 2 March 1965 (full retirement age 67 in March 2032), $3,000; the
// spouse, born 2 June 1967 (67 in June 2034), $1,100 of own benefit.
Household Couple(int workerStart, int workerLastAge, int spouseStart) {
  return Couple(Person("1965-03-02", 3000, workerStart, 0, workerLastAge),
                Person("1967-06-02", 1100, spouseStart, 0, 92));
}

struct PaidCase {
  const char* name;
  Household household;
  // The OPTION CASE: each person's own and spouse part, then what each survivor receives.
  int64_t workerOwn, spouseOwn, spousePart, spouseSurvives, workerSurvives;
  // What the spouse survivor receives in the BASE CASE.
  int64_t baseSpouseSurvives;
};

TEST(HouseholdMonths, EachPersonsAmountsAndTheSurvivorsInTheOptionCase) {
  const PaidCase cases[] = {
      // The worker at 70: 36 months of credit, 24 %, $3,720. The spouse at 63, 48 months
      // early: 25 % off, $825; the spouse part ($1,500 - $1,100) is first paid at the
      // worker's start, past the spouse's full age: $400 whole. The worker dies first (in
      // March 2051): the spouse, past full age, gets the $3,720 the worker was paid;
      // should the spouse die then, the worker keeps the own $3,720. BASE: $3,000.
      {"late worker, early spouse", Couple(70, 85, 63), 3720, 825, 400, 3720, 3720, 3000},
      // The worker at 62, 60 months early: 30 % off, $2,100; dies in March 2046. The
      // spouse past full age is held to the larger of $2,100 and 82.5 % of $3,000: $2,475.
      {"widow's limit", Couple(62, 80, 67), 2100, 1100, 400, 2475, 2100, 3000},
      // Both early: the spouse part is first paid at the spouse's start, 48 months before
      // full age: 30 % off $400, $280.
      {"both early", Couple(62, 80, 63), 2100, 825, 280, 2475, 2100, 3000},
      // The worker dies in March 2030 at 64, the spouse then 62: 51 months before the
      // survivor's full age, 51/84 of 28.5 % off $3,000 is $2,480.89, held to $2,475. In
      // the BASE CASE the worker never started: no limit, $2,480.
      {"early survivor", Couple(62, 64, 67), 2100, 1100, 400, 2475, 2100, 2480},
  };
  for (const PaidCase& c : cases) {
    const HouseholdMonths months = HouseholdMonthsOf(c.household);
    ASSERT_EQ(months.persons, 2) << c.name;
    EXPECT_EQ(months.option.persons[0].own, c.workerOwn) << c.name;
    EXPECT_EQ(months.option.persons[0].spouse, 0) << c.name;
    EXPECT_EQ(months.option.persons[1].own, c.spouseOwn) << c.name;
    EXPECT_EQ(months.option.persons[1].spouse, c.spousePart) << c.name;
    EXPECT_EQ(months.option.survivors[1], c.spouseSurvives) << c.name;
    EXPECT_EQ(months.option.survivors[0], c.workerSurvives) << c.name;
    EXPECT_EQ(months.base.survivors[1], c.baseSpouseSurvives) << c.name;
  }
}

// The BASE CASE starts both at full retirement age: $3,000, and $1,100 with the whole
// $400 of spouse part; the first death is the earlier month of death.
TEST(HouseholdMonths, BaseCaseStartsAtFullAgeAndTheFirstDeathIsTheEarlier) {
  const HouseholdMonths months = HouseholdMonthsOf(Couple(70, 85, 63));
  EXPECT_EQ(months.base.persons[0].start, MonthOf(2032, 3));
  EXPECT_EQ(months.base.persons[0].own, 3000);
  EXPECT_EQ(months.base.persons[1].start, MonthOf(2034, 6));
  EXPECT_EQ(months.base.persons[1].own, 1100);
  EXPECT_EQ(months.base.persons[1].spouse, 400);
  EXPECT_EQ(months.firstDeath, MonthOf(2051, 3));  // the worker's 86th birthday month
  // The spouse part is paid once both have started: from the worker's start at 70.
  EXPECT_EQ(months.option.persons[1].paidFrom, MonthOf(2035, 3));
}

// A start at 68 in March 2033 has the 10 months of credit before its year from the start
// and the 2 of its own year only from the next January (POMS RS 00615.690): 12 x 2/3 %,
// 8 %, $3,240 from January 2034, as the summary's late credit.
TEST(HouseholdMonths, ALateStartIsPaidWithEveryCreditOfItsYear) {
  const HouseholdMonths months = HouseholdMonthsOf(Single(Person("1965-03-02", 3000, 68, 0, 90)));
  EXPECT_EQ(months.persons, 1);
  EXPECT_EQ(months.option.persons[0].paidFrom, MonthOf(2034, 1));
  EXPECT_EQ(months.option.persons[0].own, 3240);
  EXPECT_EQ(months.option.survivors[0], 0);
}

}  // namespace
}  // namespace velmora
