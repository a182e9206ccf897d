// The household's rows by calendar year under current law, from the anchors of the
// household sheet summed over the months of a row, and from cases worked by hand from its
// sources: 20 CFR 404.410 (reductions of 5/9 and 5/12 of 1 % a month), 404.313 with POMS
// RS 00615.690 (credits from the next January), 404.430 (the earnings test) with RS
// 00615.482 (the reduction worked out again at full retirement age), RS 00615.320 (the
// widow(er)'s limit) and IRC 6013(a)(2) (a joint return for the year of a death). Today is
// January 2027 under the 2027 rules with every rate 0 unless a case says otherwise.

#include "engine/household_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calculation.h"
#include "household_fixture.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct OwnRowCase {
  const char* name;
  const char* birth;
  int benefit;
  int startYears, startMonths;
  int year;
  int workerAge;
  double own;  // the OPTION CASE's own benefits of the year
};

const OwnRowCase kOwnRows[] = {
    // The sheet: a start at 62 is 59 months early, $704 from June 2027 (7 months); born on
    // the 2nd, 62 throughout May and 60 months, $700 for 8 months; born on the 1st, May
    // too but full retirement age in April 2032, $704 for 8 months.
    {"Born1965May3At62", "1965-05-03", 1000, 62, 0, 2027, 62, 7 * 704},
    {"Born1965May2At62", "1965-05-02", 1000, 62, 0, 2027, 62, 8 * 700},
    {"Born1965May1At62", "1965-05-01", 1000, 62, 0, 2027, 62, 8 * 704},
    // The sheet: full retirement age June 2027, a start in November 2028 at 68 and 5
    // months pays $2,093 in November and December, $2,226 from January 2029; at 70, in
    // June 2030, $2,480 at once, 7 months of that year.
    {"Born1960Jun15At68And5ToDecember", "1960-06-15", 2000, 68, 5, 2028, 68, 2 * 2093},
    {"Born1960Jun15At68And5FromJanuary", "1960-06-15", 2000, 68, 5, 2029, 69, 12 * 2226},
    {"Born1960Jun15At70", "1960-06-15", 2000, 70, 0, 2030, 70, 7 * 2480},
    // 66 and 4 months is September 2031, 8 months before May 2032: 1,000 x (1 - 40/900)
    // = 955.56, 4 months of that year.
    {"Born1965May3At66And4", "1965-05-03", 1000, 66, 4, 2031, 66, 4 * 955},
    // 62 and 10 months is March 2028, 50 months early: 1 - 20 % - 14 x 5/12 % of 1,000 is
    // 741.67. A start before the first month of eligibility is moved to it, one in the
    // past to today: 5 months early, 2,000 x (1 - 25/900) = 1,944.44.
    {"Born1965May3At62And10", "1965-05-03", 1000, 62, 10, 2028, 63, 10 * 741},
    {"Born1965May3At61MovesToTheFirstMonth", "1965-05-03", 1000, 61, 0, 2027, 62, 7 * 704},
    {"Born1960Jun15At66MovesToToday", "1960-06-15", 2000, 66, 0, 2027, 67, 12 * 1944},
};

class OwnRowTest : public testing::TestWithParam<OwnRowCase> {};

TEST_P(OwnRowTest, SumsTheMonthsOfTheYear) {
  const OwnRowCase& c = GetParam();
  const std::vector<HouseholdRow> rows =
      HouseholdRows(Single(Person(c.birth, c.benefit, c.startYears, c.startMonths, 90)));
  const HouseholdRow& row = RowOf(rows, c.year);
  EXPECT_EQ(row.workerAge, c.workerAge);
  EXPECT_EQ(row.option.persons[0].own, c.own);
  EXPECT_EQ(row.option.total, c.own);
  EXPECT_FALSE(row.filing.jointly);
}

INSTANTIATE_TEST_SUITE_P(SheetAndCfr404410, OwnRowTest, testing::ValuesIn(kOwnRows),
                         CaseName<OwnRowCase>);

TEST(HouseholdRows, TheBaseCaseStartsAtFullRetirementAgeOrToday) {
  // Full retirement age June 2027: 7 months of $2,000.
  const std::vector<HouseholdRow> rows =
      HouseholdRows(Single(Person("1960-06-15", 2000, 70, 0, 90)));
  EXPECT_EQ(RowOf(rows, 2027).base.total, 7 * 2000);
  // Born 1959-03-10, full retirement age 66 and 10 months in January 2026, not started:
  // today, with the 12 credits of the months since at 2/3 of 1 %: $1,080.
  const std::vector<HouseholdRow> late =
      HouseholdRows(Single(Person("1959-03-10", 1000, 70, 0, 90)));
  EXPECT_EQ(RowOf(late, 2027).base.total, 12 * 1080);
  // At 70 in March 2029, 38 months after it: 10 months of 1,000 x (1 + 38 x 2/3 %) = 1,253.33.
  EXPECT_EQ(RowOf(late, 2029).option.total, 10 * 1253);
  // The sheet: born 1965-05-03 or 1965-05-02, full retirement age in May 2032, 8 months of
  // that year; born on the 1st, April 2032, 9 months.
  for (const auto& [birth, months] :
       {std::pair{"1965-05-03", 8}, {"1965-05-02", 8}, {"1965-05-01", 9}}) {
    const std::vector<HouseholdRow> fra = HouseholdRows(Single(Person(birth, 1000, 62, 0, 90)));
    EXPECT_EQ(RowOf(fra, 2031).base.total, 0) << birth;
    EXPECT_EQ(RowOf(fra, 2032).base.total, months * 1000) << birth;
  }
}

TEST(HouseholdRows, RunFromTodaysYearOrTheOlderPersonsSixtiethToTheLastMonthAlive) {
  // The worker of 40 attains 60 in May 2047 and dies in May 2050, the month of attaining
  // 63; the older spouse of 58 attains 60 in August 2029 and dies in August 2055.
  const HouseholdPerson worker = Person("1987-05-02", 1000, 62, 0, 62);
  const HouseholdPerson spouse = Person("1969-08-20", 1000, 62, 0, 85);
  const std::vector<HouseholdRow> single = HouseholdRows(Single(worker));
  ASSERT_FALSE(single.empty());
  EXPECT_EQ(single.front().year, 2047);
  EXPECT_EQ(single.front().workerAge, 60);
  // The death in May 2050, at 63: the last month alive is April 2050.
  EXPECT_EQ(single.back().year, 2050);
  const std::vector<HouseholdRow> couple = HouseholdRows(Couple(worker, spouse));
  ASSERT_FALSE(couple.empty());
  EXPECT_EQ(couple.front().year, 2029);
  EXPECT_EQ(couple.front().workerAge, 42);
  EXPECT_EQ(couple.back().year, 2055);
  EXPECT_EQ(HouseholdRows(Single(Person("1960-06-15", 2000, 70, 0, 90))).front().year, 2027);
}

TEST(HouseholdRows, AnAlreadyStartedBenefitHoldsInBothCases) {
  // Born 1962-03-10, started at 63 in March 2025, 48 months before March 2029: 25 % off.
  HouseholdPerson worker = Person("1962-03-10", 1000, 70, 0, 90);
  worker.started = MonthOf(2025, 3);
  const std::vector<HouseholdRow> rows = HouseholdRows(Single(worker));
  for (const int year : {2027, 2029, 2035}) {
    EXPECT_EQ(RowOf(rows, year).base.total, 12 * 750) << year;
    EXPECT_EQ(RowOf(rows, year).option.total, 12 * 750) << year;
  }
}

TEST(HouseholdRows, TodaysYearRunsFromTodaysMonth) {
  // Today September 2027: the $750 of the benefit started in March 2025 for September to
  // December; the whole year's (27,060 - 25,560) / 2 = 750 falls on September.
  HouseholdPerson worker = Person("1962-03-10", 1000, 70, 0, 90);
  worker.started = MonthOf(2025, 3);
  Household household = Single(worker);
  household.today = MonthOf(2027, 9);
  EXPECT_EQ(RowOf(HouseholdRows(household), 2027).base.total, 4 * 750);
  household.worker.wages[2027] = 27060;
  EXPECT_EQ(RowOf(HouseholdRows(household), 2027).base.total, 3 * 750);
}

TEST(HouseholdRows, EveryDecemberAdjustsAndTheRowIsInTodaysDollars) {
  // 3 % a year of both: $700 from May 2027, the record's year of 62, until December's
  // adjustment makes it 721; 721 in 2028 until 742.63 in December; 2028's 8,673 nominal
  // dollars are 8,420.39 of today's.
  Household household = Single(Person("1965-05-02", 1000, 62, 0, 90));
  household.inflationRate = 3;
  household.colaRate = 3;
  const std::vector<HouseholdRow> rows = HouseholdRows(household);
  EXPECT_EQ(RowOf(rows, 2027).option.total, 7 * 700 + 721);
  EXPECT_EQ(RowOf(rows, 2028).option.total, 8420);
}

TEST(HouseholdRows, TheBenefitCutTakesItsShareOfEveryMonthFromItsYear) {
  // The Trustees' 77 % from 2033: $770 of the $1,000 at full retirement age in May 2032.
  Household household = Single(Person("1965-05-02", 1000, 67, 0, 90));
  household.cut = BenefitCut{2033, 23};
  const std::vector<HouseholdRow> rows = HouseholdRows(household);
  EXPECT_EQ(RowOf(rows, 2032).base.total, 8 * 1000);
  EXPECT_EQ(RowOf(rows, 2033).base.total, 12 * 770);
  EXPECT_EQ(RowOf(rows, 2033).option.total, 12 * 770);
}

struct EarningsRowCase {
  const char* name;
  const char* birth;
  int benefit;
  int startYears, startMonths;
  int wagesYear;
  double wages;
  int year;
  double own;
};

const EarningsRowCase kEarningsRows[] = {
    // (29,560 - 25,560) / 2 = 2,000 withheld from $700 a month from May 2027: May, June
    // and July are withheld, 100 of July paid back; the year loses exactly 2,000.
    {"WholeMonthsFromTheFirstPaid", "1965-05-02", 1000, 62, 0, 2027, 29560, 2027, 8 * 700 - 2000},
    // At full retirement age in May 2032 the 3 months no longer count: 57 months early,
    // 1,000 x (1 - 20 % - 21 x 5/12 %) = 712.50 from May.
    {"RecomputedAtFullRetirementAge", "1965-05-02", 1000, 62, 0, 2027, 29560, 2032,
     4 * 700 + 8 * 712},
    {"RecomputedAfterwards", "1965-05-02", 1000, 62, 0, 2027, 29560, 2033, 12 * 712},
    // Wages at the exempt amount withhold nothing.
    {"AtTheExemptAmount", "1965-05-02", 1000, 62, 0, 2027, 25560, 2032, 12 * 700},
    // In the year of full retirement age (June 2027), (240,000 x 5/12 - 67,920) / 3 =
    // 10,693.33 takes all 5 months of $1,944 before June; none counts from June, paid
    // 2,000 unreduced.
    {"TheYearOfFullRetirementAge", "1960-06-15", 2000, 66, 7, 2027, 240000, 2027, 7 * 2000},
    // Wages of a later year than the start's withhold from that year's months.
    {"ALaterYearsWages", "1965-05-02", 1000, 62, 0, 2029, 27560, 2029, 12 * 700 - 1000},
};

class EarningsRowTest : public testing::TestWithParam<EarningsRowCase> {};

TEST_P(EarningsRowTest, WithholdsWholeMonthsAndRecomputes) {
  const EarningsRowCase& c = GetParam();
  HouseholdPerson worker = Person(c.birth, c.benefit, c.startYears, c.startMonths, 90);
  worker.wages[c.wagesYear] = c.wages;
  const std::vector<HouseholdRow> rows = HouseholdRows(Single(worker));
  EXPECT_EQ(RowOf(rows, c.year).option.total, c.own);
}

INSTANTIATE_TEST_SUITE_P(Cfr404430AndRs00615482, EarningsRowTest, testing::ValuesIn(kEarningsRows),
                         CaseName<EarningsRowCase>);

TEST(HouseholdRows, TheRecordHoldersWagesWithholdTheSpouseBenefitOnTheRecordToo) {
  // The worker's $1,000 at 62 in May 2027 is $700; the spouse of the same age with no
  // benefit of her own is paid half of 1,000 reduced by 25 % + 24 x 5/12 % from May, $325.
  // The worker's (31,560 - 25,560) / 2 = 3,000 takes May, June and July of both, 3,075,
  // and the year loses 3,000 exactly.
  HouseholdPerson worker = Person("1965-05-02", 1000, 62, 0, 90);
  worker.wages[2027] = 31560;
  const HouseholdPerson spouse = Person("1965-05-02", 0, 62, 0, 90);
  const std::vector<HouseholdRow> rows = HouseholdRows(Couple(worker, spouse));
  const HouseholdRow& row = RowOf(rows, 2027);
  EXPECT_EQ(row.option.persons[0].own, 8 * 700 - 3 * 700);
  EXPECT_EQ(row.option.persons[1].spouse, 8 * 325 - 2 * 325 - 250);
  EXPECT_EQ(row.option.total, 8 * (700 + 325) - 3000);
  EXPECT_TRUE(row.filing.jointly);
  // At full retirement age in May 2032 both reductions are worked out again without the
  // 3 months: 57 months early, $712.50 and 500 x (1 - 25 % - 21 x 5/12 %) = $331.25.
  EXPECT_EQ(RowOf(rows, 2033).option.total, 12 * (712 + 331));
}

struct SurvivorRowCase {
  const char* name;
  HouseholdPerson deceased;
  HouseholdPerson survivor;
  SurvivorStart survivorStart;
  int year;
  double deceasedOwn;
  double survivorOwn;
  double survivorAmount;
};

// The worker with $2,000 who started at 62 ($1,400) and dies in May 2030, and the
// survivor with no benefit of her own who attains 62 in that month.
const HouseholdPerson kStartedAt62 = Person("1965-05-02", 2000, 62, 0, 64);
const HouseholdPerson kSurvivorAt62 = Person("1968-05-02", 0, 62, 0, 90);
const HouseholdPerson kSurvivorAt57 = Person("1972-09-15", 0, 62, 0, 90);

const SurvivorRowCase kSurvivorRows[] = {
    // The sheet: $1,592 at 62 (2,000 x (1 - 28.5 % x 60/84) = 1,592.86) from May 2030.
    {"SheetWorkerStartedAt62", kStartedAt62, kSurvivorAt62, SurvivorStart::kEarly, 2030, 4 * 1400,
     0, 8 * 1592},
    {"SheetWorkerStartedAt62NextYear", kStartedAt62, kSurvivorAt62, SurvivorStart::kEarly, 2031, 0,
     0, 12 * 1592},
    // Waiting for the survivor's full retirement age, May 2035, is paid all of 2,000 but
    // held to the widow(er)'s limit of 82.5 % of it, $1,650 (RS 00615.320).
    {"AtFullAgeHeldToTheWidowsLimit", kStartedAt62, kSurvivorAt62, SurvivorStart::kFull, 2035, 0, 0,
     8 * 1650},
    {"AtFullAgeNothingBefore", kStartedAt62, kSurvivorAt62, SurvivorStart::kFull, 2031, 0, 0, 0},
    // The sheet: $3,333 started at 70 in June 2030 ($4,132.92) leaves the deemed 4,132.90;
    // the survivor attains 60 in June 2035, the month of the death: 71.5 %, $2,955.
    {"SheetWorkerStartedAt70", Person("1960-06-15", 3333, 70, 0, 74),
     Person("1975-06-15", 0, 67, 0, 90), SurvivorStart::kEarly, 2035, 5 * 4132, 0, 7 * 2955},
    // A survivor of 60 in May 2030 is paid 71.5 % of 2,000, $1,430, until her own $2,200
    // at 62 in May 2032, $1,540, is the larger: then that alone.
    {"TheSurvivorBenefitUntilTheOwnIsLarger", kStartedAt62, Person("1970-05-02", 2200, 62, 0, 90),
     SurvivorStart::kEarly, 2032, 0, 8 * 1540, 4 * 1430},
    {"TheLargerOwnBenefitAlone", kStartedAt62, Person("1970-05-02", 2200, 62, 0, 90),
     SurvivorStart::kEarly, 2033, 0, 12 * 1540, 0},
    // A survivor of 57 at the death in May 2030, nothing else changing in either month:
    // the deceased is paid to April; the survivor attains 60 in September 2032 and is paid
    // 71.5 % of 2,000 from then, $1,430, under the widow(er)'s limit (20 CFR 404.335(c)).
    {"TheDeceasedIsPaidToTheMonthBeforeTheDeath", kStartedAt62, kSurvivorAt57,
     SurvivorStart::kEarly, 2030, 4 * 1400, 0, 0},
    {"FromTheSurvivorsSixtiethAfterTheDeath", kStartedAt62, kSurvivorAt57, SurvivorStart::kEarly,
     2032, 0, 0, 4 * 1430},
};

class SurvivorRowTest : public testing::TestWithParam<SurvivorRowCase> {};

TEST_P(SurvivorRowTest, OnTheRecordOfTheOneWhoDiedFirst) {
  const SurvivorRowCase& c = GetParam();
  Household household = Couple(c.deceased, c.survivor);
  household.survivorStart = c.survivorStart;
  const CaseYear option = RowOf(HouseholdRows(household), c.year).option;
  EXPECT_EQ(option.persons[0].own, c.deceasedOwn);
  EXPECT_EQ(option.persons[1].own, c.survivorOwn);
  EXPECT_EQ(option.persons[1].survivor, c.survivorAmount);
  EXPECT_EQ(option.persons[1].spouse, 0);
  EXPECT_EQ(option.total, c.deceasedOwn + c.survivorOwn + c.survivorAmount);
}

INSTANTIATE_TEST_SUITE_P(SheetAndRs00615, SurvivorRowTest, testing::ValuesIn(kSurvivorRows),
                         CaseName<SurvivorRowCase>);

TEST(HouseholdRows, TheYearOfTheFirstDeathIsJoint) {
  // Born on 2 January, as a plan without dates of birth: the worker of 62 with $1,000 at
  // 62 ($700) dies in January 2046, after the last year of life at 80; the spouse with
  // none of her own is paid the survivor benefit from then, past full age and so 1,000
  // held to the widow(er)'s limit, $825.
  const HouseholdPerson worker{BirthDateOfAge(2027, 62), 1000, 62, 0, {}, 80, {}};
  const HouseholdPerson spouse{BirthDateOfAge(2027, 60), 0, 62, 0, {}, 90, {}};
  const std::vector<HouseholdRow> rows = HouseholdRows(Couple(worker, spouse));
  const HouseholdRow& death = RowOf(rows, 2046);
  EXPECT_EQ(death.workerAge, 81);
  EXPECT_TRUE(death.filing.jointly);
  EXPECT_EQ(death.filing.olderPersons, 2);
  EXPECT_EQ(death.option.persons[0].own, 0);
  EXPECT_EQ(death.option.persons[1].survivor, 12 * 825);
  EXPECT_TRUE(RowOf(rows, 2045).filing.jointly);
  // The spouse benefit on the worker's record, half of 1,000 at 62 in January 2029 (60
  // months early, $325), ends with the worker.
  EXPECT_EQ(RowOf(rows, 2045).option.persons[1].spouse, 12 * 325);
  EXPECT_EQ(death.option.persons[1].spouse, 0);
  const HouseholdRow& after = RowOf(rows, 2047);
  EXPECT_FALSE(after.filing.jointly);
  EXPECT_EQ(after.filing.olderPersons, 1);
  // A death in May 2036: that year joint, single from the next.
  const std::vector<HouseholdRow> may =
      HouseholdRows(Couple(Person("1965-05-02", 1000, 62, 0, 70), kSurvivorAt62));
  EXPECT_TRUE(RowOf(may, 2036).filing.jointly);
  EXPECT_FALSE(RowOf(may, 2037).filing.jointly);
}

TEST(HouseholdRows, WagesCountInTheYearsTheirPersonLivesIn) {
  // The worker dead in May 2030: that year's (28,360 - 25,560) / 2 = 1,400 takes January
  // of the $1,400 before the death; the wages entered for 2031 are none. The survivor's
  // own (28,744 - 25,560) / 2 = 1,592 takes one month of her $1,592.
  HouseholdPerson worker = kStartedAt62;
  worker.wages = {{2030, 28360}, {2031, 100000}};
  HouseholdPerson survivor = kSurvivorAt62;
  survivor.wages = {{2031, 28744}};
  const std::vector<HouseholdRow> rows = HouseholdRows(Couple(worker, survivor));
  EXPECT_EQ(RowOf(rows, 2030).option.persons[0].own, 3 * 1400);
  EXPECT_EQ(RowOf(rows, 2031).option.persons[1].survivor, 11 * 1592);
}

TEST(HouseholdRows, ASpouseBenefitFollowsTheRecordItIsPaidOn) {
  // 3 % adjustments, prices flat: the worker attains 62 in 2027, so the spouse's $325 at
  // 62 in May 2029 has the adjustments of December 2027 and 2028 (344.79) and of December
  // 2029 in December (355.14), though the spouse attains 62 only in 2029.
  Household household =
      Couple(Person("1965-05-02", 1000, 62, 0, 90), Person("1967-05-02", 0, 62, 0, 90));
  household.colaRate = 3;
  const CaseYear option = RowOf(HouseholdRows(household), 2029).option;
  EXPECT_EQ(option.persons[1].spouse, 7 * 344 + 355);
}

// The whole-year figures of the 2026 rules: a single worker with no date of birth (born
// 2 January, every age attained on 1 January), whole-age starts, no wages and no rates,
// for which the sheet says the two agree; today is January 2026.
struct WholeYearCase {
  const char* name;
  int16_t currentAge, retirementAge, lifeExpectancy, monthlyBenefit;
};

// A person of the whole-year model under 2026: born on 2 January, starting at a whole
// age, without wages.
HouseholdPerson WholeYearPerson(int16_t age, int16_t benefit, int16_t start, int16_t life) {
  return {BirthDateOfAge(2026, age), benefit, start, 0, {}, life, {}};
}

Household WholeYearHousehold() {
  Household household;
  household.today = JanuaryOf(2026);
  household.law = &BenefitLawOf2026();
  return household;
}

// The row of the year in which the worker attains the age, or none.
const HouseholdRow* RowAtAge(const std::vector<HouseholdRow>& rows, int age) {
  for (const HouseholdRow& row : rows)
    if (row.workerAge == age) return &row;
  return nullptr;
}

const WholeYearCase kWholeYear[] = {
    {"At62From62", 62, 62, 85, 1000}, {"At62FromFullAge", 62, 67, 85, 1000},
    {"At62From70", 62, 70, 90, 2345}, {"At55From64", 55, 64, 80, 1777},
    {"At19From63", 19, 63, 99, 1234}, {"At65From66", 65, 66, 75, 999},
    {"At65From65", 65, 65, 70, 3001}, {"At64From69DiesAt68", 64, 69, 68, 1500},
    {"At60From68", 60, 68, 62, 2500}, {"At63From63", 63, 63, 99, 4001},
};

class WholeYearTest : public testing::TestWithParam<WholeYearCase> {};

TEST_P(WholeYearTest, TheRowsGiveTheWholeYearFigures) {
  const WholeYearCase& c = GetParam();
  Plan plan = Plan2026();
  plan.inputs.currentAge = c.currentAge;
  plan.inputs.retirementAge = c.retirementAge;
  plan.inputs.lifeExpectancy = c.lifeExpectancy;
  plan.inputs.monthlyBenefit = c.monthlyBenefit;
  RunCalculation(plan);
  Household household = WholeYearHousehold();
  household.worker =
      WholeYearPerson(c.currentAge, c.monthlyBenefit, c.retirementAge, c.lifeExpectancy);
  const std::vector<HouseholdRow> rows = HouseholdRows(household);
  for (int age = 1; age < kAgeTableSize; ++age) {
    const HouseholdRow* row = RowAtAge(rows, age);
    EXPECT_EQ(plan.tables.baseBenefit[age], row ? row->base.total : 0) << age;
    EXPECT_EQ(plan.tables.optionBenefit[age], row ? row->option.total : 0) << age;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules2026, WholeYearTest, testing::ValuesIn(kWholeYear),
                         CaseName<WholeYearCase>);

// The same for a couple whose rules the sheet leaves as they were: both die in the same
// January, so that neither is a survivor, the worker's benefit is at least half the
// spouse's, and the spouse has no credits of her own against the excess. The whole-year
// benefit of a run is the household's, its spouse entry her own benefit and the one on
// the worker's record together.
struct WholeYearCoupleCase {
  const char* name;
  int16_t currentAge, retirementAge, lifeExpectancy, monthlyBenefit;
  int16_t spouseAge, spouseRetirementAge, spouseOwnBenefit;
};

const WholeYearCoupleCase kWholeYearCouples[] = {
    {"SpouseWithoutABenefitAt62", 62, 62, 85, 1000, 60, 62, 0},
    {"SpouseOwnAndExcessEarly", 64, 66, 90, 2200, 61, 63, 500},
    {"SpouseAtFullAge", 62, 70, 88, 1500, 58, 67, 300},
    {"SpouseStartsBeforeTheWorker", 62, 69, 80, 1800, 62, 62, 400},
    {"OlderSpouse", 60, 65, 85, 1301, 64, 64, 203},
    {"NoExcessOverHalf", 63, 64, 95, 1000, 63, 66, 900},
};

class WholeYearCoupleTest : public testing::TestWithParam<WholeYearCoupleCase> {};

TEST_P(WholeYearCoupleTest, TheRowsGiveTheWholeYearFigures) {
  const WholeYearCoupleCase& c = GetParam();
  const int16_t spouseLifeExpectancy =
      static_cast<int16_t>(c.lifeExpectancy - (c.currentAge - c.spouseAge));
  Plan plan = Plan2026();
  plan.inputs.currentAge = c.currentAge;
  plan.inputs.retirementAge = c.retirementAge;
  plan.inputs.lifeExpectancy = c.lifeExpectancy;
  plan.inputs.monthlyBenefit = c.monthlyBenefit;
  plan.inputs.spouseOwnBenefit = c.spouseOwnBenefit;
  MarrySpouse(plan, c.spouseAge, c.spouseRetirementAge, spouseLifeExpectancy);
  RunCalculation(plan);
  Household household = WholeYearHousehold();
  household.worker =
      WholeYearPerson(c.currentAge, c.monthlyBenefit, c.retirementAge, c.lifeExpectancy);
  household.spouse =
      WholeYearPerson(c.spouseAge, c.spouseOwnBenefit, c.spouseRetirementAge, spouseLifeExpectancy);
  const std::vector<HouseholdRow> rows = HouseholdRows(household);
  for (int age = 1; age < kAgeTableSize; ++age) {
    const HouseholdRow* row = RowAtAge(rows, age);
    const auto spouse = [](const CaseYear& year) {
      return year.persons[1].own + year.persons[1].spouse + year.persons[1].survivor;
    };
    EXPECT_EQ(plan.tables.baseBenefit[age], row ? row->base.total : 0) << age;
    EXPECT_EQ(plan.tables.optionBenefit[age], row ? row->option.total : 0) << age;
    EXPECT_EQ(plan.tables.baseSpouseBenefit[age], row ? spouse(row->base) : 0) << age;
    EXPECT_EQ(plan.tables.optionSpouseBenefit[age], row ? spouse(row->option) : 0) << age;
  }
}

INSTANTIATE_TEST_SUITE_P(Rules2026, WholeYearCoupleTest, testing::ValuesIn(kWholeYearCouples),
                         CaseName<WholeYearCoupleCase>);

// Couples whose figures must not depend on who is entered as the worker.
struct CoupleCase {
  const char* name;
  Household household;
};

Household TwoEarners() {
  HouseholdPerson worker = Person("1963-09-14", 2400, 63, 3, 78);
  worker.wages = {{2027, 40000}, {2028, 30000}};
  HouseholdPerson spouse = Person("1966-02-01", 900, 62, 0, 92);
  spouse.wages = {{2028, 50000}, {2029, 35000}};
  Household household = Couple(worker, spouse);
  household.inflationRate = 2.5;
  household.colaRate = 2.4;
  household.cut = BenefitCut{2034, 20};
  return household;
}

Household SpouseAlreadyReceiving() {
  HouseholdPerson worker = Person("1964-04-04", 2600, 68, 6, 84);
  worker.wages = {{2027, 80000}, {2028, 60000}};
  HouseholdPerson spouse = Person("1961-11-20", 700, 70, 0, 95);
  spouse.started = MonthOf(2024, 7);
  return Couple(worker, spouse);
}

Household SurvivorAtFullAge() {
  Household household = Couple(kStartedAt62, kSurvivorAt62);
  household.survivorStart = SurvivorStart::kFull;
  return household;
}

Household SurvivorWithWages() {
  HouseholdPerson survivor = Person("1970-05-02", 800, 62, 0, 90);
  survivor.wages = {{2031, 40000}, {2032, 45000}};
  Household household = Couple(kStartedAt62, survivor);
  household.colaRate = 3;
  household.inflationRate = 2;
  return household;
}

// Two earners born on the same day, each with an excess on the other's record at first.
Household BornTheSameDay() {
  return Couple(Person("1965-08-20", 2100, 63, 4, 80), Person("1965-08-20", 700, 66, 0, 91));
}

// The spouse, with the larger record started early, dies first: the worker is the
// survivor, past full age and held to the widow(er)'s limit, waiting for it.
Household TheLargerEarnerDiesFirst() {
  Household household =
      Couple(Person("1966-11-30", 800, 62, 0, 93), Person("1963-03-31", 2900, 64, 7, 71));
  household.survivorStart = SurvivorStart::kFull;
  return household;
}

// Both die in April 2043, neither a survivor.
Household BothDieInOneMonth() {
  return Couple(Person("1962-04-10", 1900, 65, 2, 80), Person("1964-04-25", 1300, 62, 9, 78));
}

const CoupleCase kCouples[] = {
    {"TwoEarnersBornTheSameDay", BornTheSameDay()},
    {"TheLargerEarnerDiesFirst", TheLargerEarnerDiesFirst()},
    {"TwoEarnersDieInOneMonth", BothDieInOneMonth()},
    {"SheetSurvivor", Couple(kStartedAt62, kSurvivorAt62)},
    {"SurvivorAtFullAge", SurvivorAtFullAge()},
    {"SurvivorWithWages", SurvivorWithWages()},
    {"TwoEarnersWithWagesRatesAndACut", TwoEarners()},
    {"SpouseAlreadyReceiving", SpouseAlreadyReceiving()},
};

class EitherWayRoundTest : public testing::TestWithParam<CoupleCase> {};

TEST_P(EitherWayRoundTest, GivesTheSameHousehold) {
  const Household& household = GetParam().household;
  const std::vector<HouseholdRow> rows = HouseholdRows(household);
  const std::vector<HouseholdRow> other = HouseholdRows(Swapped(household));
  ASSERT_EQ(rows.size(), other.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const HouseholdRow& a = rows[i];
    const HouseholdRow& b = other[i];
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.filing.jointly, b.filing.jointly) << a.year;
    EXPECT_EQ(a.filing.olderPersons, b.filing.olderPersons) << a.year;
    for (const auto& [x, y] : {std::pair{&a.base, &b.base}, std::pair{&a.option, &b.option}}) {
      EXPECT_EQ(x->total, y->total) << a.year;
      for (int p = 0; p < kPersons; ++p) {
        EXPECT_EQ(x->persons[p].own, y->persons[1 - p].own) << a.year;
        EXPECT_EQ(x->persons[p].spouse, y->persons[1 - p].spouse) << a.year;
        EXPECT_EQ(x->persons[p].survivor, y->persons[1 - p].survivor) << a.year;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Couples, EitherWayRoundTest, testing::ValuesIn(kCouples),
                         CaseName<CoupleCase>);

}  // namespace
}  // namespace velmora
