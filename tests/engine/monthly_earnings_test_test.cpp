// The earnings test by month, worked by hand from 20 CFR 404.430 ($1 for every $2 above
// the exempt amount before the year of full retirement age, $1 for every $3 above the
// higher one on the months before it in that year), 20 CFR 404.434 (the record holder's
// excess first) and the household sheet's whole months, with the 2027 exempt amounts
// $25,560 and $67,920. Person 0 and person 1.

#include "engine/monthly_earnings_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "plan/month.h"

namespace velmora {
namespace {

constexpr int kYear = 2027;
constexpr ExemptAmounts kExempt2027{25560, 67920};
constexpr DollarRates kNoRates{kYear, 0, 0};

// Far enough off that the test runs the whole year.
constexpr Month kFraLater = MonthOf(2032, 5);

TEST(ExemptAmountsOf, TheLawsYear) {
  const std::optional<ExemptAmounts> exempt = ExemptAmountsOf(2027);
  ASSERT_TRUE(exempt);
  EXPECT_EQ(exempt->beforeFraYear, 25560);
  EXPECT_EQ(exempt->inFraYear, 67920);
  EXPECT_FALSE(ExemptAmountsOf(2025));
}

struct WithheldCase {
  const char* name;
  double wages;
  Month fraMonth;
  double withheld;
};

const WithheldCase kWithheldCases[] = {
    // (45,560 - 25,560) / 2.
    {"HalfAboveTheExemptAmount", 45560, kFraLater, 10000},
    {"AtTheExemptAmount", 25560, kFraLater, 0},
    {"BelowTheExemptAmount", 10000, kFraLater, 0},
    // FRA June 2027: (240,000 x 5 / 12 - 67,920) / 3 = 32,080 / 3.
    {"FraYearThirdAboveTheHigherAmount", 240000, MonthOf(2027, 6), 32080.0 / 3},
    // 120,000 x 5 / 12 = 50,000, under 67,920.
    {"FraYearBelowTheHigherAmount", 120000, MonthOf(2027, 6), 0},
    // No month of the year before the FRA month.
    {"FraInJanuary", 240000, MonthOf(2027, 1), 0},
    {"AfterTheFraYear", 240000, MonthOf(2026, 6), 0},
};

class YearlyWithheldTest : public testing::TestWithParam<WithheldCase> {};

TEST_P(YearlyWithheldTest, ByTheYearOfTheFraMonth) {
  const WithheldCase& c = GetParam();
  EXPECT_DOUBLE_EQ(YearlyWithheld(c.wages, kYear, c.fraMonth, kExempt2027), c.withheld);
}

INSTANTIATE_TEST_SUITE_P(Cfr404430, YearlyWithheldTest, testing::ValuesIn(kWithheldCases),
                         [](const testing::TestParamInfo<WithheldCase>& withheldCase) {
                           return std::string(withheldCase.param.name);
                         });

// Sets a part's amount in the months from first to last of the year (1 to 12).
void Pay(YearAmounts& paid, int person, Part part, double amount, int first = 1, int last = 12) {
  for (int month = first; month <= last; ++month) paid[month - 1][PartSlot(person, part)] = amount;
}

double YearLoses(const TestedYear& tested) {
  double sum = 0;
  for (const MonthAmounts& month : tested.withheld)
    sum = std::accumulate(month.begin(), month.end(), sum);
  return sum;
}

int MonthsTouched(const TestedYear& tested, int slot) {
  int months = 0;
  for (const auto& month : tested.touched) months += month[slot] ? 1 : 0;
  return months;
}

// Person 0 with the wages, person 1 with none.
TestedYear TestPersonZero(const YearAmounts& paid, double wages, Month fraMonth = kFraLater,
                          int todayMonth = 1) {
  return TestYear(kYear, MonthOf(kYear, todayMonth), paid, {{{wages, fraMonth}, {0, kFraLater}}},
                  kExempt2027, kNoRates);
}

// One person paid one own amount a month from a first month to December.
struct OnePersonCase {
  const char* name;
  int firstPaid;   // 1 to 12
  int todayMonth;  // 1 to 12
  double amount;
  double wages;
  Month fraMonth;
  double yearLoses;
  int lastTouched;  // 1 to 12: the months from the first paid one to it are withheld
  double lastMonthKept;
};

const OnePersonCase kOnePersonCases[] = {
    // $10,000 from $1,200 a month: eight whole months (9,600) and September, of which $400
    // is kept and $800 paid back.
    {"LastMonthsOveragePaidBack", 1, 1, 1200, 45560, kFraLater, 10000, 9, 400},
    // $10,000 from $600 a month: the year loses its $7,200 and no more.
    {"WithheldAboveTheYearsBenefits", 1, 1, 600, 45560, kFraLater, 7200, 12, 600},
    // Today's year from June: its whole $3,500 falls on June to August and $500 of
    // September, not 7/12 of it; the months before June are past.
    {"TodaysYearFromJune", 1, 6, 1000, 32560, kFraLater, 3500, 9, 500},
    // The same for a start in June.
    {"FirstPaidInJune", 6, 1, 1000, 32560, kFraLater, 3500, 9, 500},
    // FRA June 2027, $10,693.33 from $2,000 a month: January to May, none from June on.
    {"FraYearOnlyBeforeTheFraMonth", 1, 1, 2000, 240000, MonthOf(2027, 6), 10000, 5, 2000},
};

class OnePersonTest : public testing::TestWithParam<OnePersonCase> {};

TEST_P(OnePersonTest, WholeMonthsFromTheFirstPaidUntilCovered) {
  const OnePersonCase& c = GetParam();
  YearAmounts paid{};
  Pay(paid, 0, Part::kOwn, c.amount, c.firstPaid);
  const TestedYear tested = TestPersonZero(paid, c.wages, c.fraMonth, c.todayMonth);
  const int first = std::max(c.firstPaid, c.todayMonth);
  const int own = PartSlot(0, Part::kOwn);
  EXPECT_EQ(YearLoses(tested), c.yearLoses);
  EXPECT_EQ(tested.withheld[c.lastTouched - 1][own], c.lastMonthKept);
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(tested.touched[month - 1][own], month >= first && month <= c.lastTouched) << month;
  EXPECT_EQ(tested.monthsWithheld[own], c.lastTouched - first + 1);
}

INSTANTIATE_TEST_SUITE_P(OwnBenefit, OnePersonTest, testing::ValuesIn(kOnePersonCases),
                         [](const testing::TestParamInfo<OnePersonCase>& personCase) {
                           return std::string(personCase.param.name);
                         });

TEST(TestYear, WithheldAmountRaisedToTheYearsDollars) {
  // $10,000 of today's dollars in 2029 with prices up 2 % a year: 10,404 from $1,200 a
  // month, eight whole months and $804 of September.
  YearAmounts paid{};
  Pay(paid, 0, Part::kOwn, 1200);
  const TestedYear tested =
      TestYear(2029, MonthOf(2029, 1), paid, {{{45560, kFraLater}, {0, kFraLater}}}, kExempt2027,
               {kYear, 2, 0});
  EXPECT_DOUBLE_EQ(YearLoses(tested), 10404);
  EXPECT_DOUBLE_EQ(tested.withheld[8][PartSlot(0, Part::kOwn)], 804);
}

TEST(TestYear, TheOwnAndSpousePartsOnTheRecordAreWithheldTogether) {
  // $5,000 from the record holder's $2,000 and the spouse's $500 on it: January and
  // February whole.
  YearAmounts paid{};
  Pay(paid, 0, Part::kOwn, 2000);
  Pay(paid, 1, Part::kSpouse, 500);
  const TestedYear tested = TestPersonZero(paid, 35560);
  EXPECT_EQ(YearLoses(tested), 5000);
  EXPECT_EQ(tested.monthsWithheld[PartSlot(0, Part::kOwn)], 2);
  EXPECT_EQ(tested.monthsWithheld[PartSlot(1, Part::kSpouse)], 2);
}

TEST(TestYear, MonthsOfABeneficiaryPastFraAreNotCounted) {
  // The record holder's wages withhold the spouse part of a spouse past full retirement
  // age: the dollars go, the spouse's reduction is not worked out again.
  YearAmounts paid{};
  Pay(paid, 0, Part::kOwn, 2000);
  Pay(paid, 1, Part::kSpouse, 500);
  const TestedYear tested =
      TestYear(kYear, MonthOf(kYear, 1), paid, {{{35560, kFraLater}, {0, MonthOf(2026, 3)}}},
               kExempt2027, kNoRates);
  EXPECT_EQ(tested.withheld[0][PartSlot(1, Part::kSpouse)], 500);
  EXPECT_EQ(tested.monthsWithheld[PartSlot(1, Part::kSpouse)], 0);
}

TEST(TestYear, TheDeceasedsWagesAreNotChargedAgainstTheSurvivorBenefit) {
  // Person 0 dies in April: paid to March; person 1's survivor benefit from April.
  YearAmounts paid{};
  Pay(paid, 0, Part::kOwn, 1000, 1, 3);
  Pay(paid, 1, Part::kSurvivor, 1000, 4);
  const TestedYear tested = TestPersonZero(paid, 100000);
  EXPECT_EQ(YearLoses(tested), 3000);
  EXPECT_EQ(MonthsTouched(tested, PartSlot(1, Part::kSurvivor)), 0);
}

TEST(TestYear, ASurvivorsOwnWagesAreChargedAgainstTheSurvivorBenefit) {
  YearAmounts paid{};
  Pay(paid, 1, Part::kSurvivor, 1500);
  const TestedYear tested = TestYear(kYear, MonthOf(kYear, 1), paid,
                                     {{{0, kFraLater}, {31560, kFraLater}}}, kExempt2027, kNoRates);
  // $3,000: January and $1,500 of February.
  EXPECT_EQ(YearLoses(tested), 3000);
  EXPECT_EQ(MonthsTouched(tested, PartSlot(1, Part::kSurvivor)), 2);
  EXPECT_EQ(tested.monthsWithheld[PartSlot(1, Part::kSurvivor)], 0);
}

// Both over the exempt amount (20 CFR 404.434): the record holder has $2,000 a month and
// $5,000 to withhold (wages 35,560), the beneficiary $300 of own benefit, $500 of spouse
// benefit on the holder's record and $1,000 to withhold (wages 27,560). The holder's
// excess takes January and February of both parts on the record; the beneficiary's then
// takes the own $300 of January and February (the spouse part already withheld) and March,
// $300 own and $100 of the spouse part. Were the beneficiary's charged first, it would
// take January's $800 and $200 of February.
struct BothOverCase {
  const char* name;
  int holder;
};

class BothOverTest : public testing::TestWithParam<BothOverCase> {};

TEST_P(BothOverTest, TheRecordHoldersExcessFirstThenTheBeneficiarysOnTheRest) {
  const int holder = GetParam().holder;
  const int beneficiary = 1 - holder;
  YearAmounts paid{};
  Pay(paid, holder, Part::kOwn, 2000);
  Pay(paid, beneficiary, Part::kOwn, 300);
  Pay(paid, beneficiary, Part::kSpouse, 500);
  std::array<TestedPerson, kPersons> persons{};
  persons[holder] = {35560, kFraLater};
  persons[beneficiary] = {27560, kFraLater};
  const TestedYear tested =
      TestYear(kYear, MonthOf(kYear, 1), paid, persons, kExempt2027, kNoRates);

  EXPECT_EQ(YearLoses(tested), 6000);
  const int holderOwn = PartSlot(holder, Part::kOwn);
  const int own = PartSlot(beneficiary, Part::kOwn);
  const int spouse = PartSlot(beneficiary, Part::kSpouse);
  EXPECT_EQ(tested.withheld[1][holderOwn], 2000);
  EXPECT_EQ(tested.withheld[1][spouse], 500);
  EXPECT_EQ(tested.withheld[1][own], 300);
  EXPECT_EQ(tested.withheld[2][own], 300);
  EXPECT_EQ(tested.withheld[2][spouse], 100);
  EXPECT_FALSE(tested.touched[3][own]);
  EXPECT_EQ(tested.monthsWithheld[holderOwn], 2);
  EXPECT_EQ(tested.monthsWithheld[own], 3);
  // January and February were touched by both tests: each counts once.
  EXPECT_EQ(tested.monthsWithheld[spouse], 3);
}

INSTANTIATE_TEST_SUITE_P(EitherWayRound, BothOverTest,
                         testing::Values(BothOverCase{"HolderIsPersonZero", 0},
                                         BothOverCase{"HolderIsPersonOne", 1}),
                         [](const testing::TestParamInfo<BothOverCase>& bothCase) {
                           return std::string(bothCase.param.name);
                         });

struct RecomputedCase {
  const char* name;
  Month start;
  Month fraMonth;
  int monthsWithheld;
  int reductionMonths;
};

const RecomputedCase kRecomputedCases[] = {
    // rules-2026.md's anchor: a start at 62, 60 months early, its first year withheld,
    // is recomputed as from 63, 48 months: $1,000 x (1 - 20 % - 12 x 5/12 %) = $750.
    {"WholeFirstYearAsFromSixtyThree", MonthOf(2027, 1), MonthOf(2032, 1), 12, 48},
    {"NothingWithheld", MonthOf(2027, 6), MonthOf(2032, 5), 0, 59},
    {"EveryMonthWithheld", MonthOf(2030, 5), MonthOf(2032, 5), 24, 0},
    {"StartAtFra", MonthOf(2032, 5), MonthOf(2032, 5), 0, 0},
    {"StartAfterFra", MonthOf(2033, 1), MonthOf(2032, 5), 0, 0},
};

class RecomputedTest : public testing::TestWithParam<RecomputedCase> {};

TEST_P(RecomputedTest, MonthsWithheldAreNotCounted) {
  const RecomputedCase& c = GetParam();
  EXPECT_EQ(RecomputedReductionMonths(c.start, c.fraMonth, c.monthsWithheld), c.reductionMonths);
}

INSTANTIATE_TEST_SUITE_P(RS00615482, RecomputedTest, testing::ValuesIn(kRecomputedCases),
                         [](const testing::TestParamInfo<RecomputedCase>& recomputedCase) {
                           return std::string(recomputedCase.param.name);
                         });

}  // namespace
}  // namespace velmora
