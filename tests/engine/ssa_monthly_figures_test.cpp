// The monthly benefits of current law at whole ages, own, spouse and survivor, each equal to
// the dollar to the figure SSA's sources give, worked here from those sources alone:
// - own (SSA Handbook 723, 20 CFR 404.410(a)): 5/9 of 1 % off for each of the first 36
//   months before full retirement age and 5/12 of 1 % for each month beyond; 2/3 of 1 % on
//   for each month of delay to 70 (404.313), in effect from the next January (POMS RS
//   00615.690), so at a January start all at once;
// - spouse (Handbook 724, 404.410(a)): half the other's benefit at full retirement age,
//   25/36 of 1 % off for each of the first 36 months, 5/12 of 1 % beyond, no credits;
// - survivor (404.410(b)(1), POMS RS 00615.300-.320): 71.5 % at 60, rising in equal monthly
//   steps to 100 % at the survivor's full retirement age, of the deemed benefit (RS
//   00615.706: the benefit at full retirement age with the credits earned up to the
//   start or the death, kept to the dime), held to the widow(er)'s limit when the
//   deceased started early (RS 00615.320);
// each paid as the whole dollar below (Handbook 738).
// Everyone is born on 2 January, as in a plan without a date of birth: each age is attained
// on 1 January, so a start or a death at a whole age falls in January and a year's 12 months
// are paid at one rate. Every full retirement age here is 67 (births in 1960 and later; a
// survivor's, births in 1962 and later). Today is January 2027 under the 2027 rules, every
// rate 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/household_rows.h"
#include "household_fixture.h"

namespace velmora {
namespace {

// A percentage as SSA prints it: 86 2/3 % is {86, 2, 3}.
struct Percent {
  int whole;
  int numerator = 0;
  int denominator = 1;
};

// The whole dollars of that percentage of a benefit in whole dollars.
int64_t DollarsOf(int64_t benefit, Percent percent) {
  const int64_t parts = int64_t{percent.whole} * percent.denominator + percent.numerator;
  return benefit * parts / (100 * int64_t{percent.denominator});
}

// SSA's table of benefits at 62 to 70 as a percentage of the benefit at full retirement age
// for births in 1960 and later: the own benefit, and the spouse's as a share of the
// worker's benefit.
const Percent kOwnPercent[] = {{70},  {75},  {80},  {86, 2, 3}, {93, 1, 3},
                               {100}, {108}, {116}, {124}};
const Percent kSpousePercent[] = {{32, 1, 2}, {35}, {37, 1, 2}, {41, 2, 3}, {45, 5, 6},
                                  {50},       {50}, {50},       {50}};

constexpr int kFirstAge = 62;
constexpr int kFullAge = 67;
constexpr int kLastCreditAge = 70;

// The 3600ths of a benefit at full retirement age left at a start so many months from it:
// 20 (5/9 of 1 %) or 25 (25/36) off for each of the first 36 months early, 15 (5/12) for
// each beyond, 24 (2/3) on for each month late.
int ThirtySixHundredthsLeft(int monthsEarly, int firstMonthsRate) {
  if (monthsEarly < 0) return 3600 - 24 * monthsEarly;
  return 3600 - firstMonthsRate * std::min(monthsEarly, 36) - 15 * std::max(monthsEarly - 36, 0);
}

int InThirtySixHundredths(Percent percent) {
  return (percent.whole * percent.denominator + percent.numerator) * 36 / percent.denominator;
}

TEST(SsaPercentages, AreThoseOfTheMonthlyRatesOf404Dot410And404Dot313) {
  for (int age = kFirstAge; age <= kLastCreditAge; ++age) {
    const int monthsEarly = (kFullAge - age) * 12;
    EXPECT_EQ(InThirtySixHundredths(kOwnPercent[age - kFirstAge]),
              ThirtySixHundredthsLeft(monthsEarly, 20))
        << age;
    // The spouse's share is of half the other's benefit, with no credits.
    EXPECT_EQ(2 * InThirtySixHundredths(kSpousePercent[age - kFirstAge]),
              ThirtySixHundredthsLeft(std::max(monthsEarly, 0), 25))
        << age;
  }
}

// The five benefits at full retirement age of every table, in whole dollars.
const int kBenefits[] = {1000, 1517, 2000, 2683, 3333};

// 2 January of the year.
BirthDate BornIn(int year) {
  return {year, 1, 2};
}

HouseholdPerson PersonBornIn(int birthYear, int benefit, int startAge, int lastAge) {
  return {BornIn(birthYear), benefit, startAge, 0, {}, lastAge, {}};
}

using BenefitAndAge = std::tuple<int, int>;

std::string BenefitAndAgeName(const testing::TestParamInfo<BenefitAndAge>& info) {
  const auto [benefit, age] = info.param;
  return "Benefit" + std::to_string(benefit) + "At" + std::to_string(age);
}

// What a person is paid a month in one part of a year's row.
double Monthly(const CaseYear& year, int person, double PersonYear::*part) {
  return year.persons[person].*part / 12;
}

class OwnFigureTest : public testing::TestWithParam<BenefitAndAge> {};

TEST_P(OwnFigureTest, IsSsasPercentageOfTheBenefitAtFullAge) {
  const auto [benefit, age] = GetParam();
  const Household household = Single(PersonBornIn(1965, benefit, age, 90));
  const CaseYear option = RowOf(HouseholdRows(household), 1965 + age).option;
  EXPECT_EQ(Monthly(option, 0, &PersonYear::own), DollarsOf(benefit, kOwnPercent[age - kFirstAge]));
}

INSTANTIATE_TEST_SUITE_P(Handbook723, OwnFigureTest,
                         testing::Combine(testing::ValuesIn(kBenefits),
                                          testing::Range(kFirstAge, kLastCreditAge + 1)),
                         BenefitAndAgeName);

// The other, of full retirement age in January 2027, starts then and lives on; the spouse,
// with no benefit of her own, starts at the age, the spouse benefit with it. Entered either
// way round, the spouse is paid the same.
class SpouseFigureTest : public testing::TestWithParam<BenefitAndAge> {};

TEST_P(SpouseFigureTest, IsSsasPercentageOfTheOthersBenefitAtFullAge) {
  const auto [benefit, age] = GetParam();
  const Household household =
      Couple(PersonBornIn(1960, benefit, kFullAge, 99), PersonBornIn(1965, 0, age, 90));
  const int year = 1965 + age;
  const int64_t figure = DollarsOf(benefit, kSpousePercent[age - kFirstAge]);
  EXPECT_EQ(Monthly(RowOf(HouseholdRows(household), year).option, 1, &PersonYear::spouse), figure);
  EXPECT_EQ(Monthly(RowOf(HouseholdRows(Swapped(household)), year).option, 0, &PersonYear::spouse),
            figure);
}

INSTANTIATE_TEST_SUITE_P(Handbook724, SpouseFigureTest,
                         testing::Combine(testing::ValuesIn(kBenefits),
                                          testing::Range(kFirstAge, kLastCreditAge + 1)),
                         BenefitAndAgeName);

// One who dies in January of a year at a whole age, having started at a whole age or not
// yet; the survivor, with no benefit of her own, is of the age in that January and is paid
// from then.
struct Deceased {
  const char* name;
  int benefit;
  int birthYear;
  int startAge;  // the planned start, for one who dies before it
  int deathAge;
};

const Deceased kDeceased[] = {
    // No credits: the benefit at full retirement age itself.
    {"DiedAtFullAgeNotStarted", 1000, 1963, kLastCreditAge, 67},
    // Started early: held to the larger of 82.5 % of 1,517 (1,251.525) and the own 70 %
    // (1,061.90); then of the own 86 2/3 % of 2,000 (1,733.33) over 82.5 % (1,650).
    {"StartedAt62", 1517, 1965, 62, 70},
    {"StartedAt65", 2000, 1962, 65, 68},
    // Credits to the start: 2,683 + 36 x 2/3 % = 3,326.92, kept as 3,326.90.
    {"StartedAt70", 2683, 1960, kLastCreditAge, 75},
    // Credits to the death: 3,333 + 24 x 2/3 % = 3,866.28, kept as 3,866.20.
    {"DiedAt69NotStarted", 3333, 1960, kLastCreditAge, 69},
};

// The deemed benefit in dimes: 2/3 of 1 % of the dollars a month is 1/15 of them in dimes.
int64_t DeemedDimes(const Deceased& deceased) {
  const int creditAge = std::min({deceased.startAge, deceased.deathAge, kLastCreditAge});
  const int64_t credits = std::max(creditAge - kFullAge, 0) * 12;
  return 10 * int64_t{deceased.benefit} + deceased.benefit * credits / 15;
}

// SSA's survivor figure: 28.5 % off at 60 in 84 equal monthly steps to none at 67, each a
// 285/84 thousandth, truncated; for a deceased who started early, no more than the larger
// of the own reduced amount and 82.5 % of the deemed benefit.
int64_t SurvivorFigure(const Deceased& deceased, int survivorAge) {
  const int64_t dimes = DeemedDimes(deceased);
  const int64_t monthsEarly = std::max(kFullAge - survivorAge, 0) * 12;
  const int64_t reduced = dimes * (84 * 1000 - 285 * monthsEarly) / (10 * 84 * 1000);
  if (deceased.startAge >= kFullAge) return reduced;
  const int64_t own = DollarsOf(deceased.benefit, kOwnPercent[deceased.startAge - kFirstAge]);
  return std::min(reduced, std::max(own, dimes * 825 / 10000));
}

using DeceasedAndAge = std::tuple<Deceased, int>;

std::string DeceasedAndAgeName(const testing::TestParamInfo<DeceasedAndAge>& info) {
  const auto& [deceased, age] = info.param;
  return std::string(deceased.name) + "Benefit" + std::to_string(deceased.benefit) + "SurvivorAt" +
         std::to_string(age);
}

class SurvivorFigureTest : public testing::TestWithParam<DeceasedAndAge> {};

TEST_P(SurvivorFigureTest, IsSsasShareOfTheDeemedBenefitHeldToTheLimit) {
  const auto [deceased, age] = GetParam();
  const int year = deceased.birthYear + deceased.deathAge;
  const Household household = Couple(
      PersonBornIn(deceased.birthYear, deceased.benefit, deceased.startAge, deceased.deathAge - 1),
      PersonBornIn(year - age, 0, kLastCreditAge, 95));
  const int64_t figure = SurvivorFigure(deceased, age);
  EXPECT_EQ(Monthly(RowOf(HouseholdRows(household), year).option, 1, &PersonYear::survivor),
            figure);
  EXPECT_EQ(
      Monthly(RowOf(HouseholdRows(Swapped(household)), year).option, 0, &PersonYear::survivor),
      figure);
}

INSTANTIATE_TEST_SUITE_P(Rs00615Dot300To320, SurvivorFigureTest,
                         testing::Combine(testing::ValuesIn(kDeceased), testing::Range(60, 69)),
                         DeceasedAndAgeName);

}  // namespace
}  // namespace velmora
