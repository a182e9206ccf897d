// The monthly amounts of current law as SSA pays them, from the anchors of the household
// sheet and worked cases of their sources: reductions of 20 CFR 404.410 (5/9 and 5/12 of
// 1 % a month; a spouse's 25/36 and 5/12), credits of 404.313 with their January effect
// (POMS RS 00615.690), the spouse's excess against own credits (RS 00615.694), the
// deemed PIA of a survivor (RS 00615.692, .706), the widow(er)'s reduction (RS 00615.301)
// and limit (RS 00615.320, .350). Each amount exact, the dollar paid truncated.

#include "engine/monthly_amounts.h"

#include <gtest/gtest.h>

#include <variant>

namespace velmora {
namespace {

const BenefitLaw& Law() {
  return BenefitLawOf2027();
}

// A benefit at full retirement age in cents.
Fraction Dollars(int64_t cents) {
  return {cents, 100};
}

// The dates and months of the tables as a plan writes them: "1960-06-15", "2028-11".
BirthDate Born(const char* text) {
  return std::get<BirthDate>(ParseBirthDate(text));
}

Month In(const char* text) {
  return std::get<Month>(ParseMonth(text));
}

Claimant Person(const char* birth, Fraction benefit, const char* start) {
  return {PersonMonthsOf(Law(), Born(birth)), benefit, In(start)};
}

struct OwnCase {
  const char* name;
  const char* birth;
  int benefit;
  const char *start, *month;
  int creditMonths;
  int64_t paid;
};

const OwnCase kOwn[] = {
    // The sheet: a start in the first month, 59, 60 and 59 months before May 2032 and
    // April 2032: 1,000 x (1 - 20 % - 23 x 5/12 %) = 704.17, and 70 % exactly.
    {"Born1965May3AtFirstMonth", "1965-05-03", 1000, "2027-06", "2027-06", 0, 704},
    {"Born1965May2AtFirstMonth", "1965-05-02", 1000, "2027-05", "2027-05", 0, 700},
    {"Born1965May1AtFirstMonth", "1965-05-01", 1000, "2027-05", "2027-05", 0, 704},
    // The sheet: FRA June 2027, a start in November 2028 has 7 credits to December and all
    // 17 from January 2029 (2,093.33 and 2,226.67); at 70, 36 at once.
    {"Born1960Jun15StartNov2028InNov2028", "1960-06-15", 2000, "2028-11", "2028-11", 7, 2093},
    {"Born1960Jun15StartNov2028InDec2028", "1960-06-15", 2000, "2028-11", "2028-12", 7, 2093},
    {"Born1960Jun15StartNov2028InJan2029", "1960-06-15", 2000, "2028-11", "2029-01", 17, 2226},
    {"Born1960Jun15StartAt70", "1960-06-15", 2000, "2030-06", "2030-06", 36, 2480},
    {"Born1960Jun15StartAt70NextYear", "1960-06-15", 2000, "2030-06", "2031-01", 36, 2480},
    // No credit for the months after 70.
    {"Born1960Jun15StartAfter70", "1960-06-15", 2000, "2030-12", "2030-12", 36, 2480},
    // A start in the year of full retirement age has no credit until January.
    {"Born1960Jun15StartNov2027InNov2027", "1960-06-15", 2000, "2027-11", "2027-11", 0, 2000},
    {"Born1960Jun15StartNov2027InJan2028", "1960-06-15", 2000, "2027-11", "2028-01", 5, 2066},
    // A January start has all its credits at once: 19 x 2/3 % of 2,000 = 253.33.
    {"Born1960Jun15StartJan2029", "1960-06-15", 2000, "2029-01", "2029-01", 19, 2253},
    {"Born1960Jun15StartAtFullAge", "1960-06-15", 2000, "2027-06", "2029-01", 0, 2000},
    // One month early: 5/9 % off 2,000 leaves 1,988.89.
    {"Born1960Jun15OneMonthEarly", "1960-06-15", 2000, "2027-05", "2027-05", 0, 1988},
    {"Born1960Jun15ThirtySixMonthsEarly", "1960-06-15", 2000, "2024-06", "2024-06", 0, 1600},
    // SSA's reduction table: 75 % at 62 with FRA 66 (48 months), 72.5 % with 66 and 6
    // months (54 months) for one born on the 2nd, 62 throughout the birthday month.
    {"Born1950Jun15At62", "1950-06-15", 1000, "2012-06", "2012-06", 0, 750},
    {"Born1957Jun2At62", "1957-06-02", 1000, "2019-06", "2019-06", 0, 725},
    // Handbook 738's $3,333 at 62 and at 70: 2,333.10 and 4,132.92.
    {"Handbook738At62", "1965-05-02", 3333, "2027-05", "2027-05", 0, 2333},
    {"Handbook738At70", "1965-05-02", 3333, "2035-05", "2035-05", 36, 4132},
};

class OwnAmountTest : public testing::TestWithParam<OwnCase> {};

TEST_P(OwnAmountTest, IsReducedOrCreditedAndPaidAsTheDollarBelow) {
  const OwnCase& c = GetParam();
  const Claimant person = Person(c.birth, c.benefit, c.start);
  EXPECT_EQ(CreditMonthsInEffect(person, In(c.month)), c.creditMonths);
  EXPECT_EQ(Paid(OwnAmount(Law(), person, In(c.month))), c.paid);
}

INSTANTIATE_TEST_SUITE_P(SheetAndSources, OwnAmountTest, testing::ValuesIn(kOwn),
                         [](const testing::TestParamInfo<OwnCase>& c) { return c.param.name; });

struct SpouseCase {
  const char* name;
  const char* birth;
  int ownBenefit;
  const char* ownStart;
  int otherBenefit;
  const char *otherStart, *month;
  Fraction amount;
};

// The person born 1965-05-02 is 62 throughout May 2027 and of full age in May 2032; the
// one born 1960-06-15 of full age in June 2027.
const SpouseCase kSpouse[] = {
    // Handbook 738: half of $3,333 is 1,666.50, kept to the cent.
    {"Handbook738HalfOf3333", "1965-05-02", 0, "2032-05", 3333, "2030-01", "2032-05",
     Dollars(166650)},
    // 36 months early: 25 % off, 1,249.875 (9,999/8).
    {"Handbook738Early36", "1965-05-02", 0, "2029-05", 3333, "2029-01", "2029-05", {9999, 8}},
    // 60 months early: 25 % + 24 x 5/12 % = 35 % off half of 1,000, 32.5 % of it.
    {"SixtyMonthsEarly", "1965-05-02", 0, "2027-05", 1000, "2027-05", "2027-05", 325},
    // Paid from the other's later start, reduced for the 36 months from then.
    {"FromTheOthersLaterStart", "1965-05-02", 0, "2027-05", 1000, "2029-05", "2029-05", 375},
    {"NothingBeforeBothHaveStarted", "1965-05-02", 0, "2027-05", 1000, "2029-05", "2029-04", 0},
    {"NoExcessOverAnOwnBenefitAboveHalf", "1965-05-02", 600, "2032-05", 1000, "2030-01", "2032-05",
     0},
    // An own benefit reduced for an early start takes nothing off the excess: 65 % of 400.
    {"OwnReductionLeavesTheExcess", "1965-05-02", 600, "2027-05", 2000, "2027-01", "2027-05", 260},
    // POMS RS 00615.694: own credits at 70, 24 % of 600 = 144, taken off the excess of 400.
    {"Rs00615Dot694OwnCreditsAbsorbTheExcess", "1965-05-02", 600, "2035-05", 2000, "2030-01",
     "2035-06", 256},
    {"CreditsAboveTheExcessLeaveNothing", "1965-05-02", 1400, "2035-05", 3000, "2030-01", "2035-05",
     0},
    // The credits change in January: 7 months (42) of 900 at first, 17 (102) after.
    {"CreditsOfTheStartYearAbsorbFromJanuary", "1960-06-15", 900, "2028-11", 2400, "2027-01",
     "2028-12", 258},
    {"CreditsOfTheStartYearInJanuary", "1960-06-15", 900, "2028-11", 2400, "2027-01", "2029-01",
     198},
};

class SpouseAmountTest : public testing::TestWithParam<SpouseCase> {};

TEST_P(SpouseAmountTest, IsTheReducedExcessLessOwnCredits) {
  const SpouseCase& c = GetParam();
  const Claimant person = Person(c.birth, c.ownBenefit, c.ownStart);
  const Claimant other = Person("1960-01-02", c.otherBenefit, c.otherStart);
  const Fraction amount = SpouseAmount(Law(), person, other, In(c.month));
  EXPECT_EQ(amount, c.amount) << amount.Numerator() << "/" << amount.Denominator();
}

INSTANTIATE_TEST_SUITE_P(SheetAndSources, SpouseAmountTest, testing::ValuesIn(kSpouse),
                         [](const testing::TestParamInfo<SpouseCase>& c) { return c.param.name; });

struct SurvivorCase {
  const char* name;
  const char* deceasedBirth;
  Fraction benefit;
  const char *start, *death;
  const char* survivorBirth;
  const char* paidFrom;  // as soon as payable when null
  Fraction deemed;
  int64_t paid;
};

const SurvivorCase kSurvivor[] = {
    // The sheet: a worker with 2,000 who started at 62 leaves 2,000 x (1 - 28.5 % x
    // 60/84) = 1,592.86 to a survivor of 62, below the limit of 82.5 % (1,650), paid 1,592.
    {"SheetWorkerStartedAt62", "1965-05-02", 2000, "2027-05", "2030-05", "1968-05-02", nullptr,
     2000, 1592},
    // The sheet: 3,333 started at 70 leaves the deemed 4,132.90, 71.5 % of it at 60.
    {"SheetWorkerStartedAt70", "1960-06-15", 3333, "2030-06", "2035-01", "1975-01-15", nullptr,
     Dollars(413290), 2955},
    // POMS RS 00615.301: a widow born 6/15/1940 entitled 7/2002, 37 of 62 months early,
    // on $987.60: 819.63 (SSA rounds the reduction up to the dime: $819.60), paid $819.
    {"Rs00615Dot301Widow", "1938-03-15", Dollars(98760), "2003-05", "2002-06", "1940-06-15",
     "2002-07", Dollars(98760), 819},
    // POMS RS 00615.692: $802.80 with 25 credits at 1/3 of 1 % is $869.70; $1,000.00 with
    // 30 at 7/12 of 1 % is $1,175.00, worked with the fractions, not their decimals.
    {"Rs00615Dot692Born1928", "1928-06-15", Dollars(80280), "1995-07", "2000-01", "1930-06-15",
     nullptr, Dollars(86970), 869},
    {"Rs00615Dot692Born1940", "1940-06-15", 1000, "2008-06", "2012-01", "1942-06-15", nullptr, 1175,
     1175},
    // POMS RS 00615.706: the credits up to the death, all 17 though the worker was paid
    // 7 of them: 2,226.67 kept to the dime.
    {"Rs00615Dot706CreditsUpToTheDeath", "1960-06-15", 2000, "2028-11", "2028-12", "1958-06-15",
     nullptr, Dollars(222660), 2226},
    // A worker who dies before the planned start leaves the credits up to the death: 19.
    {"DeathBeforeTheStart", "1960-06-15", 2000, "2030-06", "2029-01", "1958-06-15", nullptr,
     Dollars(225330), 2253},
    // The limit: 12 months early leaves the worker 933.33, above 82.5 %, which a survivor
    // past full age is paid; 60 months early leaves 700, and 82.5 % is paid.
    {"LimitAtTheWorkersReducedAmount", "1965-05-02", 1000, "2031-05", "2040-01", "1970-05-02",
     nullptr, 1000, 933},
    {"LimitAtEightyTwoAndAHalfPercent", "1965-05-02", 1000, "2027-05", "2040-01", "1970-05-02",
     nullptr, 1000, 825},
    // A start in the month of the death was never paid: no limit.
    {"StartInTheMonthOfDeathIsNoStart", "1965-05-02", 1000, "2027-05", "2027-05", "1960-05-02",
     nullptr, 1000, 1000},
    // A survivor who waits for the survivor's full retirement age is paid all of it.
    {"SurvivorWaitsForFullAge", "1960-06-15", 2000, "2027-06", "2030-01", "1968-05-02", "2035-05",
     2000, 2000},
};

class SurvivorAmountTest : public testing::TestWithParam<SurvivorCase> {};

TEST_P(SurvivorAmountTest, IsTheDeemedBenefitReducedAndLimited) {
  const SurvivorCase& c = GetParam();
  const Claimant deceased = Person(c.deceasedBirth, c.benefit, c.start);
  const PersonMonths survivor = PersonMonthsOf(Law(), Born(c.survivorBirth));
  const Month death = In(c.death);
  const Month paidFrom = c.paidFrom ? In(c.paidFrom) : FirstSurvivorMonth(survivor, death);
  const Fraction deemed = DeemedBenefit(deceased, death);
  EXPECT_EQ(deemed, c.deemed) << deemed.Numerator() << "/" << deemed.Denominator();
  EXPECT_EQ(Paid(SurvivorAmount(Law(), deceased, death, survivor, paidFrom)), c.paid);
}

INSTANTIATE_TEST_SUITE_P(SheetAndSources, SurvivorAmountTest, testing::ValuesIn(kSurvivor),
                         [](const testing::TestParamInfo<SurvivorCase>& c) {
                           return c.param.name;
                         });

TEST(SurvivorAmount, IsNotTruncatedBeforeTheLimit) {
  // The sheet: $1,592 "(not $1,592.86)": the exact amount is kept until it is paid.
  const Claimant deceased = Person("1965-05-02", 2000, "2027-05");
  const PersonMonths survivor = PersonMonthsOf(Law(), Born("1968-05-02"));
  const Fraction amount = SurvivorAmount(Law(), deceased, In("2030-05"), survivor, In("2030-05"));
  EXPECT_EQ(amount, Fraction(2000) * (1 - Fraction(285, 1000) * Fraction(60, 84)));
}

TEST(SurvivorAmount, Rs00615Dot350PaysTheDeceasedsReducedBenefitAtMost) {
  // POMS RS 00615.350: death PIA $400.30, the deceased's reduced RIB $350, a survivor of
  // 64 with full age 65 (12 of 60 months: 94.3 %, $377.48) and a benefit of $300 of her
  // own: "D can only be paid $350, because of the RIB limitation".
  const PersonMonths survivor = PersonMonthsOf(Law(), Born("1935-06-15"));
  const Fraction share = SurvivorShare(Law(), survivor, In("1999-06"));
  EXPECT_EQ(share, Fraction(943, 1000));
  const Fraction limited = WidowsLimit(Law(), Dollars(40030) * share, Dollars(40030), 350);
  EXPECT_EQ(limited, Fraction(350));
  EXPECT_EQ(PaidToSurvivor(limited, 300), 350);
}

TEST(SurvivorAmount, TheSurvivorIsPaidTheLargerOfTheTwoNeverBoth) {
  EXPECT_EQ(PaidToSurvivor(Fraction(1592857, 1000), Fraction(17005, 10)), 1700);
  EXPECT_EQ(PaidToSurvivor(Fraction(1592857, 1000), Fraction(704)), 1592);
}

TEST(SurvivorAmount, StartsAtTheDeathOrAtSixty) {
  const PersonMonths survivor = PersonMonthsOf(Law(), Born("1968-05-02"));
  EXPECT_EQ(MonthName(FirstSurvivorMonth(survivor, In("2025-03"))), "May 2028");
  EXPECT_EQ(MonthName(FirstSurvivorMonth(survivor, In("2031-03"))), "March 2031");
  // Paid before 60, as the law never pays it, the share is still no less than 71.5 %.
  EXPECT_EQ(SurvivorShare(Law(), survivor, In("2027-01")), Fraction(715, 1000));
}

}  // namespace
}  // namespace velmora
