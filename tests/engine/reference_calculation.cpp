#include "reference_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "plan/rule_set.h"

namespace velmora {
namespace {

constexpr int kLastAge = 150;
constexpr int kLastIndex = kAgeTableSize - 1;

// Every result is stored as a float; whole-dollar figures are made so from that float.
float Stored(double value) {
  return static_cast<float>(value);
}
float Truncated(double value) {
  return std::trunc(Stored(value));
}
// Ties to even: the rounding mode the program never leaves.
float Rounded(double value) {
  return std::nearbyint(Stored(value));
}
template <typename Int>
Int Whole(double value) {
  if (std::isnan(value)) return 0;
  const double low = std::numeric_limits<Int>::min();
  const double high = std::numeric_limits<Int>::max();
  return static_cast<Int>(value < low ? low : value > high ? high : value);
}

int LastRowAgeCurrent(const PlanInputs& in);

// Under current law the last row is the year of the last month someone is alive.
int LastTableAge(const PlanInputs& in) {
  if (in.rules != RuleSet::k1994) return std::min(LastRowAgeCurrent(in), kLastIndex);
  return std::min(std::max<int>(in.lifeExpectancy, in.ageDifference + in.spouseLifeExpectancy),
                  kLastIndex);
}

int LastComputedAge(const PlanInputs& in) {
  return std::max(kLastAge, LastTableAge(in));
}

// Calls pay(age) for every age from first to last that the tables hold.
template <typename Pay>
void ForAges(int first, int last, Pay pay) {
  for (int age = std::max(first, 1); age <= std::min(last, kLastIndex); ++age) pay(age);
}

float GrowthFactor(const PlanInputs& in) {
  const double deflator = 1 + in.inflationRate / 100.0;
  if (deflator <= 0) return 0;  // no real value left
  return Stored((1 + in.colaRate / 100.0) / deflator);
}

// ---- The rules of 1994 ----

float NormalRetirementAgeFor(int birthYear) {
  if (birthYear <= 1937) return 65;
  if (birthYear >= 1960) return 67;
  if (birthYear >= 1943 && birthYear <= 1954) return 66;
  static constexpr float kEarly[] = {65.17f, 65.33f, 65.5f, 65.67f, 65.83f};  // 1938-42
  static constexpr float kLate[] = {66.17f, 66.33f, 66.5f, 66.67f, 66.83f};   // 1955-59
  return birthYear <= 1942 ? kEarly[birthYear - 1938] : kLate[birthYear - 1955];
}

float LateCreditRateFor(int yearOf65) {
  if (yearOf65 < 1982) return 0.00083333335f;
  if (yearOf65 < 1990) return 0.0025f;
  static constexpr float kRates[] = {0.0029166667f, 0.0033333334f, 0.00375f,     0.0041666664f,
                                     0.0045833336f, 0.005f,        0.005416667f, 0.0058333334f,
                                     0.00625f};  // two years each from 1990
  if (yearOf65 >= 2008) return 0.006666667f;
  return kRates[(yearOf65 - 1990) / 2];
}

void BenefitRules1994(PlanInputs& in) {
  in.birthYear = Whole<int16_t>(in.currentYear - in.currentAge);
  in.normalRetirementAge = Whole<int16_t>(Rounded(NormalRetirementAgeFor(in.birthYear)));
  in.spouseNormalRetirementAge = 0;
  if (in.spouseAge > 0) {
    in.spouseBirthYear = Whole<int16_t>(in.currentYear - in.spouseAge);
    in.spouseNormalRetirementAge =
        Whole<int16_t>(Rounded(NormalRetirementAgeFor(in.spouseBirthYear)));
  }
  const int monthsEarly = std::max((in.normalRetirementAge - in.retirementAge) * 12, 0);
  in.earlyReduction = Whole<int16_t>(
      Truncated(static_cast<double>(in.monthlyBenefit) * monthsEarly * -0.0055555557f));
  const int monthsLate =
      std::min(std::max((in.retirementAge - in.normalRetirementAge) * 12, 0), 60);
  const float rate = LateCreditRateFor(in.currentYear - in.currentAge + 65);
  in.lateCredit =
      Whole<int16_t>(Rounded(static_cast<double>(in.monthlyBenefit) * rate * monthsLate));
  const float half = Rounded(in.monthlyBenefit * 0.5);
  const int spouseMonthsEarly = (65 - in.spouseRetirementAge) * 12;
  in.spouseEarlyReduction = 0;
  if (in.spouseRetirementAge > 0 && in.spouseRetirementAge < 65)
    in.spouseEarlyReduction =
        Whole<int16_t>(Rounded(double{half} * spouseMonthsEarly * -0.006944444f));
}

// Grows the amount at each age from first to last and stores it truncated.
void GrowAndStore(float& amount, float growth, AgeTable& table, int first, int last) {
  ForAges(first, last, [&](int age) {
    amount = Stored(double{amount} * growth);
    table[age] = std::trunc(amount);
  });
}

void BenefitStreams1994(const PlanInputs& in, AgeTables& t) {
  const float growth = GrowthFactor(in);
  float base = Stored(12 * in.monthlyBenefit);
  float option = Stored(12 * (in.lateCredit + in.earlyReduction) + 12 * in.monthlyBenefit);
  float spouseBase = in.spouseAge > 0 ? Stored(12.0 * in.monthlyBenefit * 0.5) : 0;
  float spouseOption = in.spouseAge > 0 ? Stored(12.0 * in.spouseEarlyReduction + spouseBase) : 0;
  GrowAndStore(base, growth, t.baseBenefit, in.normalRetirementAge, in.lifeExpectancy);
  GrowAndStore(option, growth, t.optionBenefit, in.retirementAge, in.lifeExpectancy);
  if (in.spouseAge <= 0) return;
  const int spouseLast = in.ageDifference + in.spouseLifeExpectancy;
  GrowAndStore(spouseBase, growth, t.baseSpouseBenefit,
               std::max(in.ageDifference + in.spouseNormalRetirementAge, +in.normalRetirementAge),
               spouseLast);
  GrowAndStore(spouseOption, growth, t.optionSpouseBenefit,
               std::max(in.ageDifference + in.spouseRetirementAge, +in.retirementAge), spouseLast);
  if (in.lifeExpectancy - in.ageDifference >= in.spouseLifeExpectancy) return;
  ForAges(in.lifeExpectancy + 1, spouseLast, [&](int age) {
    t.baseSpouseBenefit[age] = Truncated(double{base} * growth);
    t.optionSpouseBenefit[age] = Truncated(double{option} * growth);
  });
}

// ---- The rules of current law ----

struct CurrentLaw {
  int year;
  double earningsExempt;
  double fraYearExempt;
  std::array<double, 6> singleTops, singleTaxes, jointTops, jointTaxes;
};

const CurrentLaw kLaw2026 = {2026,
                             24480,
                             65160,
                             {12400, 50400, 105700, 201775, 256225, 640600},
                             {1240, 5800, 17966, 41024, 58448, 192979.25},
                             {24800, 100800, 211400, 403550, 512450, 768700},
                             {2480, 11600, 35932, 82048, 116896, 206583.50}};
const CurrentLaw kLaw2027 = {2027,
                             25560,
                             67920,
                             {12800, 52025, 109125, 208325, 264550, 661375},
                             {1280, 5987, 18549, 42357, 60349, 199237.75},
                             {25600, 104050, 218250, 416650, 529100, 793650},
                             {2560, 11974, 37098, 84714, 120698, 213290.50}};

// 20 CFR 404.409: 65 before 1938, two months more a year to 66 for 1943-54, again to 67
// from 1960.
int FullRetirementMonths(int birthYear) {
  if (birthYear < 1938) return 65 * 12;
  if (birthYear < 1943) return 65 * 12 + 2 * (birthYear - 1937);
  if (birthYear <= 1954) return 66 * 12;
  if (birthYear >= 1960) return 67 * 12;
  return 66 * 12 + 2 * (birthYear - 1954);
}

// The survivor's: 65 before 1940, two months more a year to 66 for 1945-56, again to 67
// from 1962.
int SurvivorFullRetirementMonths(int birthYear) {
  if (birthYear < 1940) return 65 * 12;
  if (birthYear < 1945) return 65 * 12 + 2 * (birthYear - 1939);
  if (birthYear <= 1956) return 66 * 12;
  if (birthYear >= 1962) return 67 * 12;
  return 66 * 12 + 2 * (birthYear - 1956);
}

// 20 CFR 404.313, in 2400ths a month: 2/3 % from 1943, 5/8 % for 1941-42, down by 1/24 %
// every two years to 1/3 % for 1927-28.
int CreditPer2400(int birthYear) {
  if (birthYear >= 1943) return 16;
  return std::max(8, 15 - (1942 - birthYear) / 2);
}

int FirstWholeAge(int months) {
  return (months + 11) / 12;
}

// Floor for a positive amount, truncation toward zero for a negative one, as exact
// integers.
int Paid(int64_t numerator, int64_t denominator) {
  return static_cast<int>(numerator / denominator);
}

// An own benefit reduced by 5/9 of 1 % for each of the first 36 months early and 5/12 of
// 1 % for each month beyond.
int OwnReduced(int benefit, int monthsEarly) {
  return Paid(int64_t{benefit} *
                  (3600 - 20 * std::min(monthsEarly, 36) - 15 * std::max(monthsEarly - 36, 0)),
              3600);
}

// An amount in half dollars reduced by the spouse's schedule.
int SpouseReduced(int halfDollars, int monthsEarly) {
  const int m = std::max(monthsEarly, 0);
  return Paid(int64_t{halfDollars} * (3600 - 25 * std::min(m, 36) - 15 * std::max(m - 36, 0)),
              2 * 3600);
}

// ---- The household by month ----
//
// Two people, each born on 2 January of (the law's year - current age): each age is
// attained on 1 January, so the month of attaining a age of m months is January of the
// birth year plus m months. Months are counted as year x 12 + (month - 1).

// An exact amount: a fraction of whole numbers, the denominator above 0.
struct Exact {
  int64_t num;
  int64_t den;
};

// Every amount of the household stays far below 2^63 in its numerator and denominator
// and in their cross products.
Exact Of(int64_t num, int64_t den) {
  const int64_t common = std::max<int64_t>(std::gcd(num, den), 1);
  return {num / common, den / common};
}
Exact Times(Exact a, Exact b) {
  return Of(a.num * b.num, a.den * b.den);
}
Exact Minus(Exact a, Exact b) {
  return Of(a.num * b.den - b.num * a.den, a.den * b.den);
}
bool Below(Exact a, Exact b) {
  return a.num * b.den < b.num * a.den;
}
Exact Lower(Exact a, Exact b) {
  return Below(a, b) ? a : b;
}
Exact Higher(Exact a, Exact b) {
  return Below(a, b) ? b : a;
}
double AsDouble(Exact a) {
  return static_cast<double>(a.num) / static_cast<double>(a.den);
}

int JanuaryOf(int year) {
  return 12 * year;
}
int YearOf(int month) {
  return month / 12;
}

// Today: the clock's month (SOURCE_DATE_EPOCH when set) in the law's year, else January.
int TodayOf(int lawYear) {
  std::time_t clock = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) clock = std::atoll(epoch);
  std::tm parts{};
  gmtime_r(&clock, &parts);
  if (parts.tm_year + 1900 != lawYear) return JanuaryOf(lawYear);
  return JanuaryOf(lawYear) + parts.tm_mon;
}

struct Person {
  int birthYear;  // of the day before the birthday
  int credit;     // 2400ths a month
  int benefit;    // P
  int optionStart;
  int fra;  // months
  int at70;
  int firstMonth;  // of 62 throughout
  int at60;
  int survivorFra;
  int survivorSpan;  // months from 60 to the survivor's full retirement age
  int death;         // the month of attaining the age after the last year of life
  int yearOf62;
  int baseStart;
  std::array<double, kAgeTableSize> wagesByAge{};  // by the person's own age
};

// A person as the plan gives them: born on the date, or on 2 January of the year of the
// age; starting at an age in years and months, or in the month already started.
struct PersonInputs {
  std::optional<BirthDate> birth;
  int age;
  int benefit;
  int startYears, startMonths;
  std::optional<Month> started;
  int lastAge;
};

// Ages are attained on the day before the birthday: one born on the 1st attains them in
// the month before; one born on the 1st or 2nd is of an age throughout the month of the
// birthday, others from the month after.
Person PersonOf(const PersonInputs& in, int lawYear, int today) {
  const BirthDate birth = in.birth.value_or(BirthDate{lawYear - in.age, 1, 2});
  const int birthMonth = 12 * birth.year + birth.month - 1;
  const int born = birth.day == 1 ? birthMonth - 1 : birthMonth;
  Person p{};
  p.birthYear = YearOf(born);
  p.credit = CreditPer2400(p.birthYear);
  p.benefit = in.benefit;
  p.fra = born + FullRetirementMonths(p.birthYear);
  p.at70 = born + 12 * 70;
  p.firstMonth = birthMonth + 12 * 62 + (birth.day <= 2 ? 0 : 1);
  const int startAt = std::clamp(born + 12 * in.startYears + in.startMonths, p.firstMonth, p.at70);
  p.optionStart = in.started ? in.started->count : std::max(startAt, today);
  p.baseStart = in.started ? in.started->count : std::max(p.fra, today);
  p.at60 = born + 12 * 60;
  p.survivorFra = born + SurvivorFullRetirementMonths(p.birthYear);
  p.survivorSpan = SurvivorFullRetirementMonths(p.birthYear) - 720;
  p.death = born + 12 * (in.lastAge + 1);
  p.yearOf62 = YearOf(born + 12 * 62);
  return p;
}

PersonInputs WorkerInputs(const PlanInputs& in) {
  return {in.birthDate,        in.currentAge, in.monthlyBenefit, in.retirementAge,
          in.retirementMonths, in.started,    in.lifeExpectancy};
}

PersonInputs SpouseInputs(const PlanInputs& in) {
  return {
      in.spouseBirthDate,        in.spouseAge,     in.spouseOwnBenefit,    in.spouseRetirementAge,
      in.spouseRetirementMonths, in.spouseStarted, in.spouseLifeExpectancy};
}

int LastRowAgeCurrent(const PlanInputs& in) {
  const Person worker = PersonOf(WorkerInputs(in), in.currentYear, 0);
  int lastAlive = worker.death - 1;
  if (in.spouseAge > 0)
    lastAlive = std::max(lastAlive, PersonOf(SpouseInputs(in), in.currentYear, 0).death - 1);
  return YearOf(lastAlive) - worker.birthYear;
}

// The derived figures of the option's starts: the own benefit with every credit of the
// start in effect less the benefit at full retirement age; the spouse's own benefit at its
// start less the spouse's benefit at full retirement age, with the spouse benefit in the
// month it is first paid, once both have started, less the unreduced excess.
void BenefitRulesCurrent(const CurrentLaw& law, PlanInputs& in) {
  const int today = TodayOf(law.year);
  const Person worker = PersonOf(WorkerInputs(in), law.year, today);
  in.birthYear = Whole<int16_t>(worker.birthYear);
  in.normalRetirementAge = Whole<int16_t>(FirstWholeAge(FullRetirementMonths(in.birthYear)));
  const int early = worker.fra - worker.optionStart;
  const int late = std::max(std::min(worker.optionStart, worker.at70) - worker.fra, 0);
  const int paid = early > 0
                       ? OwnReduced(in.monthlyBenefit, early)
                       : Paid(int64_t{in.monthlyBenefit} * (2400 + worker.credit * late), 2400);
  in.earlyReduction = Whole<int16_t>(early > 0 ? paid - in.monthlyBenefit : 0);
  in.lateCredit = Whole<int16_t>(early > 0 ? 0 : paid - in.monthlyBenefit);
  in.spouseNormalRetirementAge = 0;
  in.spouseEarlyReduction = 0;
  if (in.spouseAge <= 0) return;
  const Person spouse = PersonOf(SpouseInputs(in), law.year, today);
  in.spouseBirthYear = Whole<int16_t>(spouse.birthYear);
  in.spouseNormalRetirementAge =
      Whole<int16_t>(FirstWholeAge(FullRetirementMonths(in.spouseBirthYear)));
  // The spouse's whole reduction: the own benefit's and that of the excess on the
  // worker's record.
  const int ownEarly = spouse.fra - spouse.optionStart;
  int reduction = 0;
  if (ownEarly > 0) reduction = OwnReduced(in.spouseOwnBenefit, ownEarly) - in.spouseOwnBenefit;
  const int spouseEarly = spouse.fra - std::max(worker.optionStart, spouse.optionStart);
  const int excess = std::max(std::max<int>(in.monthlyBenefit, 0) - 2 * in.spouseOwnBenefit, 0);
  if (spouseEarly > 0) reduction += SpouseReduced(excess, spouseEarly) - excess / 2;
  in.spouseEarlyReduction = Whole<int16_t>(reduction);
}

struct Household {
  const CurrentLaw* law;
  int today;
  double inflation, cola;
  std::vector<Person> people;
  bool survivorAtFullAge = false;
  std::optional<BenefitCut> cut;
};

double PriceRiseOf(const Household& h, int year) {
  return std::pow(1.0 + h.inflation / 100.0, year - YearOf(h.today));
}

// Prices up to the later of today's year and the year of 62 of the record's holder, then
// a cost-of-living adjustment every December from December of that year.
double NominalFactor(const Household& h, int month, const Person& holder) {
  const int year = YearOf(month);
  const int from = std::max(YearOf(h.today), holder.yearOf62);
  int decembers = 0;
  if (year >= from) decembers = year - from + (month % 12 == 11 ? 1 : 0);
  return PriceRiseOf(h, std::min(from, year)) * std::pow(1.0 + h.cola / 100.0, decembers);
}

Exact Reduced(int64_t numerator, int64_t denominator, int monthsEarly, int firstRate) {
  const int k = std::max(monthsEarly, 0);
  return Of(numerator * (3600 - firstRate * std::min(k, 36) - 15 * std::max(k - 36, 0)),
            denominator * 3600);
}

// One case as its months go by: each own start, and the months withheld before full
// retirement age from each person's own and spouse parts.
struct Case {
  std::array<int, 2> start{};
  std::array<int, 2> ownWithheld{};
  std::array<int, 2> spouseWithheld{};
};

// The credited months in `month` of an own benefit started at or after full retirement age:
// those up to January of the start's year until the next January, all of them from then
// or for a start at 70.
int Credited(const Person& p, int start, int month) {
  const int all = std::max(std::min(start, p.at70) - p.fra, 0);
  if (start >= p.at70 || month >= JanuaryOf(YearOf(start) + 1)) return all;
  return std::max(std::min(start, JanuaryOf(YearOf(start))) - p.fra, 0);
}

// From full retirement age on, the months withheld before it no longer count as early.
Exact OwnExact(const Person& p, const Case& c, int who, int month) {
  int start = c.start[who];
  if (month >= p.fra) start += c.ownWithheld[who];
  if (start < p.fra) return Reduced(p.benefit, 1, p.fra - start, 20);
  return Of(int64_t{p.benefit} * (2400 + p.credit * Credited(p, start, month)), 2400);
}

Exact SpouseExact(const Household& h, const Case& c, int who, int month) {
  const Person& p = h.people[who];
  const Person& other = h.people[1 - who];
  const int from = std::max(c.start[who], c.start[1 - who]);
  if (month < from) return {0, 1};
  const int64_t excessHalves = std::max<int64_t>(other.benefit - 2 * int64_t{p.benefit}, 0);
  int early = p.fra - from;
  if (month >= p.fra) early -= c.spouseWithheld[who];
  const Exact reduced = Reduced(excessHalves, 2, early, 25);
  Exact credits{0, 1};
  if (c.start[who] >= p.fra)
    credits = Of(int64_t{p.benefit} * p.credit * Credited(p, c.start[who], month), 2400);
  return Higher(Minus(reduced, credits), {0, 1});
}

// Early: from the death, or 60 when later; at full age: from the survivor's full
// retirement age, or the death when later.
int SurvivorFrom(const Household& h, int who) {
  const Person& s = h.people[who];
  return std::max(h.people[1 - who].death, h.survivorAtFullAge ? s.survivorFra : s.at60);
}

Exact SurvivorExact(const Household& h, const Case& c, int who) {
  const Person& s = h.people[who];
  const Person& d = h.people[1 - who];
  int start = c.start[1 - who];
  if (d.death >= d.fra) start += c.ownWithheld[1 - who];
  const int creditMonths = std::max(std::min({start, d.death, d.at70}) - d.fra, 0);
  // The deemed benefit to the dime.
  const int64_t dimes =
      10 * int64_t{d.benefit} + 10 * int64_t{d.benefit} * d.credit * creditMonths / 2400;
  const Exact deemed = Of(dimes, 10);
  const int early = std::clamp(s.survivorFra - SurvivorFrom(h, who), 0, s.survivorSpan);
  const Exact reduced = Times(deemed, Of(1000 * int64_t{s.survivorSpan} - 285 * int64_t{early},
                                         1000 * int64_t{s.survivorSpan}));
  if (!(start < d.death && start < d.fra)) return reduced;
  const Exact own = OwnExact(d, c, 1 - who, d.death);
  return Lower(reduced, Higher(own, Times(deemed, Of(825, 1000))));
}

// The cut takes its share of every amount of its year and later before truncation.
double PaidIn(const Household& h, Exact amount, int month, int holder) {
  const bool cut = h.cut && YearOf(month) >= h.cut->year;
  const double share = cut ? 1.0 - h.cut->percent / 100.0 : 1.0;
  return std::trunc(AsDouble(amount) * NominalFactor(h, month, h.people[holder]) * share);
}

// Slots of a month: each person's own, spouse and survivor parts.
using Slots = std::array<double, 6>;

Slots PaidInMonth(const Household& h, const Case& c, int month) {
  Slots paid{};
  if (month < h.today) return paid;
  const int count = static_cast<int>(h.people.size());
  for (int who = 0; who < count; ++who) {
    const Person& p = h.people[who];
    if (month >= p.death) continue;
    double own = month >= c.start[who] ? PaidIn(h, OwnExact(p, c, who, month), month, who) : 0;
    if (count == 2) {
      const int other = 1 - who;
      if (month < h.people[other].death) {
        paid[3 * who + 1] = PaidIn(h, SpouseExact(h, c, who, month), month, other);
      } else if (month >= SurvivorFrom(h, who)) {
        const double survivor = PaidIn(h, SurvivorExact(h, c, who), month, other);
        if (survivor > own) {
          own = 0;
          paid[3 * who + 2] = survivor;
        }
      }
    }
    paid[3 * who] = own;
  }
  return paid;
}

double WithheldOfYear(const Household& h, const Person& p, int year) {
  const double wages =
      year > YearOf(p.death) ? 0 : p.wagesByAge[std::clamp(year - p.birthYear, 0, kLastIndex)];
  const int fraYear = YearOf(p.fra);
  double withheld = 0;
  if (year < fraYear) withheld = std::max(0.0, (wages - h.law->earningsExempt) / 2);
  if (year == fraYear)
    withheld = std::max(0.0, (wages * (p.fra % 12) / 12 - h.law->fraYearExempt) / 3);
  return withheld * PriceRiseOf(h, year);
}

struct TestedYear {
  std::array<Slots, 12> withheld{};
  std::array<std::array<bool, 6>, 12> touched{};
};

// Each person's wages withhold whole months from the first paid month on, up to the
// month before that person's full retirement age, from every part they are charged
// against: the earner's own, spouse and survivor parts and the spouse part the other
// receives on the earner's record; the record holder's wages first.
TestedYear TestYear(const Household& h, const std::array<Slots, 12>& paid, int year) {
  TestedYear t;
  int first = 0;
  for (const Slots& month : paid)
    if (month[1] > 0) first = 1;
  for (int earner : {first, 1 - first}) {
    if (earner >= static_cast<int>(h.people.size())) continue;
    const Person& p = h.people[earner];
    double amount = WithheldOfYear(h, p, year);
    const int other = 1 - earner;
    const int order[] = {3 * earner, 3 * earner + 1, 3 * earner + 2, 3 * other + 1};
    for (int m = 0; m < 12 && amount > 0; ++m) {
      const int month = JanuaryOf(year) + m;
      if (month < h.today) continue;
      if (month >= p.fra) break;
      for (int slot : order) {
        if (t.touched[m][slot] || !(paid[m][slot] > 0)) continue;
        t.withheld[m][slot] = std::min(paid[m][slot], amount);
        t.touched[m][slot] = true;
        amount -= t.withheld[m][slot];
      }
    }
  }
  return t;
}

void CountWithheld(const Household& h, const TestedYear& t, int year, Case& c) {
  for (int m = 0; m < 12; ++m) {
    for (int who = 0; who < static_cast<int>(h.people.size()); ++who) {
      if (JanuaryOf(year) + m >= h.people[who].fra) continue;
      if (t.touched[m][3 * who]) ++c.ownWithheld[who];
      if (t.touched[m][3 * who + 1]) ++c.spouseWithheld[who];
    }
  }
}

// A year of a case: its months paid and tested; once the months withheld of the year are
// counted, paid and tested again, so that from a full retirement age in the year on the
// amounts leave them out.
void CaseYear(const Household& h, Case& c, int year, float& benefit, float& spouseBenefit) {
  std::array<Slots, 12> paid;
  for (int m = 0; m < 12; ++m) paid[m] = PaidInMonth(h, c, JanuaryOf(year) + m);
  CountWithheld(h, TestYear(h, paid, year), year, c);
  for (int m = 0; m < 12; ++m) paid[m] = PaidInMonth(h, c, JanuaryOf(year) + m);
  const TestedYear t = TestYear(h, paid, year);
  const double rise = std::max(PriceRiseOf(h, year), std::numeric_limits<double>::denorm_min());
  double total = 0, worker = 0;
  for (int slot = 0; slot < 6; ++slot) {
    double nominal = 0;
    for (int m = 0; m < 12; ++m) nominal += paid[m][slot] - t.withheld[m][slot];
    total += nominal;
    if (slot < 3) worker += std::trunc(nominal / rise);
  }
  benefit = Stored(worker);
  spouseBenefit = Stored(std::trunc(total / rise) - worker);
}

void HouseholdByMonth(const CurrentLaw& law, Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  if (!(1.0 + in.inflationRate / 100.0 > 0)) return;
  const int today = TodayOf(law.year);
  Household h{&law,         today, in.inflationRate,
              in.colaRate,  {},    in.survivorStart == SurvivorStart::kFull,
              in.benefitCut};
  h.people.push_back(PersonOf(WorkerInputs(in), law.year, today));
  for (int age = 1; age <= kLastIndex; ++age) h.people[0].wagesByAge[age] = t.earnedIncome[age];
  if (in.spouseAge > 0) {
    h.people.push_back(PersonOf(SpouseInputs(in), law.year, today));
    for (int age = 1; age <= kLastIndex; ++age) {
      const int spouseAge = h.people[0].birthYear + age - h.people[1].birthYear;
      if (spouseAge >= 0 && spouseAge <= kLastIndex)
        h.people[1].wagesByAge[spouseAge] = t.spouseEarnedIncome[age];
    }
  }
  Case base, option;
  int firstYear = YearOf(today), lastDeath = 0, oldestBirth = h.people[0].birthYear;
  for (size_t who = 0; who < h.people.size(); ++who) {
    const Person& p = h.people[who];
    base.start[who] = p.baseStart;
    option.start[who] = p.optionStart;
    lastDeath = std::max(lastDeath, p.death);
    oldestBirth = std::min(oldestBirth, p.birthYear);
  }
  firstYear = std::max(firstYear, oldestBirth + 60);
  for (int year = firstYear; year <= YearOf(lastDeath - 1); ++year) {
    const int age = year - h.people[0].birthYear;
    float benefit[2], spouse[2];
    CaseYear(h, base, year, benefit[0], spouse[0]);
    CaseYear(h, option, year, benefit[1], spouse[1]);
    if (age < 1 || age > kLastIndex) continue;
    t.baseBenefit[age] = benefit[0];
    t.baseSpouseBenefit[age] = spouse[0];
    t.optionBenefit[age] = benefit[1];
    t.optionSpouseBenefit[age] = spouse[1];
  }
}

// ---- Income tax ----

// One year's filing with its figures in the dollars of the tables.
struct Filing {
  const double* tops;       // of every bracket but the last
  const double* baseTaxes;  // the tax at each top
  const double* rates;
  int brackets;
  float t1, t2;
  int persons;
  double exemption;
  float seniorDeduction = 0;  // each older person's, 0 outside the senior years
  float seniorPhaseOutStart = 0;
  int olderPersons = 0;
};

float BracketTax(const Filing& f, float income) {
  int k = 0;
  while (k < f.brackets - 1 && income > f.tops[k]) ++k;
  if (k == 0) return Stored(double{income} * f.rates[0]);
  return Stored((double{income} - f.tops[k - 1]) * f.rates[k] + f.baseTaxes[k - 1]);
}

float TaxOfYear(const Filing& f, bool limitFirstTier, double secondShare, float earned, float other,
                float deduction, float b) {
  const float p = Stored(double{earned} + other + b / 2.0);
  float taxable = 0;
  if (p > f.t1 && p <= f.t2) taxable = Stored(std::min((p - double{f.t1}) * 0.5, b * 0.5));
  if (p > f.t2) {
    double firstTier = (double{f.t2} - f.t1) * 0.5;
    if (limitFirstTier) firstTier = std::min(firstTier, b * 0.5);
    taxable = Stored(std::min(firstTier + (p - double{f.t2}) * secondShare, b * secondShare));
  }
  const float agi = Stored(double{earned} + other + taxable);
  double senior = 0;
  if (f.olderPersons > 0) {
    const double above = std::max(0.0, double{agi} - f.seniorPhaseOutStart);
    senior = double{Stored(std::max(0.0, f.seniorDeduction - above * 0.06))} * f.olderPersons;
  }
  const float income =
      std::max(Stored(((double{agi} - deduction) - senior) - f.persons * f.exemption), 0.0f);
  return std::trunc(BracketTax(f, income));
}

constexpr double kRates1994[] = {0.15f, 0.28f, 0.31f, 0.36f, 0.396f};
constexpr double kSingleTops1994[] = {22750, 55100, 115000, 250000};
constexpr double kSingleTaxes1994[] = {3412, 12471, 31040, 79640};
constexpr double kJointTops1994[] = {38000, 91850, 140000, 250000};
constexpr double kJointTaxes1994[] = {5700, 20778, 35705, 75305};
constexpr double kRatesCurrent[] = {0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};

void IncomeTaxes1994(Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const bool joint = in.spouseAge > 0;
  const Filing f{joint ? kJointTops1994 : kSingleTops1994,
                 joint ? kJointTaxes1994 : kSingleTaxes1994,
                 kRates1994,
                 5,
                 joint ? 32000.0f : 25000.0f,
                 joint ? 44000.0f : 34000.0f,
                 joint ? 2 : 1,
                 2450};
  ForAges(62, in.lifeExpectancy, [&](int age) {
    for (auto [benefit, tax] :
         {std::pair{&t.baseBenefit, &t.baseTax}, std::pair{&t.optionBenefit, &t.optionTax}}) {
      (*tax)[age] = TaxOfYear(f, false, 0.85f, t.earnedIncome[age], t.otherIncome[age],
                              t.deduction[age], (*benefit)[age]);
    }
  });
}

// Each person's wages count in the years that person lives in: up to that of the January
// of death.
void CountedWagesCurrent(Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  ForAges(1, kLastIndex, [&](int age) {
    const bool workerAlive = age <= in.lifeExpectancy + 1;
    const bool spouseAlive =
        in.spouseAge > 0 && age - in.ageDifference <= in.spouseLifeExpectancy + 1;
    t.wages[age] = Stored((workerAlive ? double{t.earnedIncome[age]} : 0.0) +
                          (spouseAlive ? t.spouseEarnedIncome[age] : 0.0));
  });
}

void IncomeTaxesCurrent(const CurrentLaw& law, Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const double yearlyRise = 1 + in.inflationRate / 100.0;
  // From today's year, or the year the older person is 60 when later; each person lives
  // in the years up to that of the January of death, and the two file jointly in them.
  const int olderAge = std::max(in.currentAge, in.spouseAge);
  const int firstAge = std::max<int>(in.currentAge, in.currentAge + 60 - olderAge);
  ForAges(firstAge, LastTableAge(in), [&](int age) {
    const int year = in.birthYear + age;
    const double priceRise = yearlyRise > 0 ? std::pow(yearlyRise, year - law.year) : 1;
    const bool workerAlive = age <= in.lifeExpectancy + 1;
    const bool spouseAlive =
        in.spouseAge > 0 && age - in.ageDifference <= in.spouseLifeExpectancy + 1;
    const bool joint = workerAlive && spouseAlive;
    Filing f{joint ? law.jointTops.data() : law.singleTops.data(),
             joint ? law.jointTaxes.data() : law.singleTaxes.data(),
             kRatesCurrent,
             7,
             Stored((joint ? 32000 : 25000) / priceRise),
             Stored((joint ? 44000 : 34000) / priceRise),
             joint ? 2 : 1,
             0};
    if (year >= 2025 && year <= 2028) {
      f.seniorDeduction = Stored(6000 / priceRise);
      f.seniorPhaseOutStart = Stored((joint ? 150000 : 75000) / priceRise);
      f.olderPersons = (workerAlive && age >= 65) + (spouseAlive && age - in.ageDifference >= 65);
    }
    for (auto [benefit, spouse, tax] :
         {std::tuple{&t.baseBenefit, &t.baseSpouseBenefit, &t.baseTax},
          std::tuple{&t.optionBenefit, &t.optionSpouseBenefit, &t.optionTax}}) {
      const float household = Stored(double{(*benefit)[age]} + (*spouse)[age]);
      (*tax)[age] =
          TaxOfYear(f, true, 0.85, t.wages[age], t.otherIncome[age], t.deduction[age], household);
    }
  });
}

// ---- The comparison ----

float NetIncome(float benefit, float earned, float other, float tax) {
  return Stored((double{benefit} + earned) + (double{other} - tax));
}

void Compare(Plan& plan) {
  PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  int32_t difference = 0;
  float interest = 0;
  float negativeCount = 0;
  ForAges(1, LastComputedAge(in), [&](int age) {
    t.baseBenefit[age] = Stored(double{t.baseBenefit[age]} + t.baseSpouseBenefit[age]);
    t.baseNetIncome[age] =
        NetIncome(t.baseBenefit[age], t.wages[age], t.otherIncome[age], t.baseTax[age]);
    t.optionBenefit[age] = Stored(double{t.optionBenefit[age]} + t.optionSpouseBenefit[age]);
    t.optionNetIncome[age] =
        NetIncome(t.optionBenefit[age], t.wages[age], t.otherIncome[age], t.optionTax[age]);
    t.yearlyDifference[age] = Stored(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
    difference = Whole<int32_t>(Rounded(static_cast<double>(difference) + t.yearlyDifference[age]));
    t.cumulativeDifference[age] = Stored(difference);
    t.yearInterest[age] = Truncated(double{t.cumulativeDifference[age]} * in.interestRate / 100);
    interest = Stored(double{interest} + t.yearInterest[age]);
    t.accumulatedInterest[age] = interest;
    t.cumulativeWithInterest[age] =
        Stored(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
    // Under current law only the rows count, up to the last year someone lives in.
    const bool counted = in.rules == RuleSet::k1994 || age <= LastTableAge(in);
    if (in.normalRetirementAge > in.retirementAge && counted && t.cumulativeWithInterest[age] < 0) {
      negativeCount = Stored(double{negativeCount} + 1);
      in.breakevenAge = Stored(age - double{negativeCount} + 1);
    }
  });
}

}  // namespace

Plan ReferenceCalculation(const Plan& plan) {
  Plan r = plan;
  AgeTables& t = r.tables;
  for (AgeTable* table : {&t.baseBenefit, &t.optionBenefit, &t.baseSpouseBenefit,
                          &t.optionSpouseBenefit, &t.baseTax, &t.optionTax, &t.baseNetIncome,
                          &t.optionNetIncome, &t.yearlyDifference, &t.cumulativeDifference,
                          &t.yearInterest, &t.accumulatedInterest, &t.cumulativeWithInterest})
    table->fill(0);
  r.inputs.breakevenAge = 0;
  if (r.inputs.rules == RuleSet::k1994) {
    BenefitRules1994(r.inputs);
    BenefitStreams1994(r.inputs, t);
    t.wages = t.earnedIncome;
    IncomeTaxes1994(r);
  } else {
    const CurrentLaw& law = r.inputs.rules == RuleSet::k2026 ? kLaw2026 : kLaw2027;
    BenefitRulesCurrent(law, r.inputs);
    HouseholdByMonth(law, r);
    CountedWagesCurrent(r);
    IncomeTaxesCurrent(law, r);
  }
  Compare(r);
  return r;
}

}  // namespace velmora
