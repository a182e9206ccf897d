#include "reference_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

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

int LastTableAge(const PlanInputs& in) {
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
  std::array<double, 6> singleTops, singleTaxes, jointTops, jointTaxes;
};

const CurrentLaw kLaw2026 = {2026,
                             24480,
                             {12400, 50400, 105700, 201775, 256225, 640600},
                             {1240, 5800, 17966, 41024, 58448, 192979.25},
                             {24800, 100800, 211400, 403550, 512450, 768700},
                             {2480, 11600, 35932, 82048, 116896, 206583.50}};
const CurrentLaw kLaw2027 = {2027,
                             25560,
                             {12800, 52025, 109125, 208325, 264550, 661375},
                             {1280, 5987, 18549, 42357, 60349, 199237.75},
                             {25600, 104050, 218250, 416650, 529100, 793650},
                             {2560, 11974, 37098, 84714, 120698, 213290.50}};

int FullRetirementMonths(int birthYear) {
  if (birthYear <= 1954) return 66 * 12;
  if (birthYear >= 1960) return 67 * 12;
  return 66 * 12 + 2 * (birthYear - 1954);
}

int SurvivorFullRetirementMonths(int birthYear) {
  if (birthYear <= 1956) return 66 * 12;
  if (birthYear >= 1962) return 67 * 12;
  return 66 * 12 + 2 * (birthYear - 1956);
}

int FirstWholeAge(int months) {
  return (months + 11) / 12;
}

// Floor for a positive amount, truncation toward zero for a negative one, as exact
// integers.
int Paid(int64_t numerator, int64_t denominator) {
  return static_cast<int>(numerator / denominator);
}

int OwnBenefit(int benefit, int fullMonths, int startAge) {
  const int early = fullMonths - 12 * startAge;
  if (early > 0)
    return Paid(int64_t{benefit} * (3600 - 20 * std::min(early, 36) - 15 * std::max(early - 36, 0)),
                3600);
  const int late = std::max(std::min(12 * startAge, 12 * 70) - fullMonths, 0);
  return Paid(int64_t{benefit} * (300 + 2 * late), 300);
}

int OwnReduced(int benefit, int monthsEarly) {
  const int m = std::max(monthsEarly, 0);
  return Paid(int64_t{benefit} * (3600 - 20 * std::min(m, 36) - 15 * std::max(m - 36, 0)), 3600);
}

// An amount in half dollars reduced by the spouse's schedule.
int SpouseReduced(int halfDollars, int monthsEarly) {
  const int m = std::max(monthsEarly, 0);
  return Paid(int64_t{halfDollars} * (3600 - 25 * std::min(m, 36) - 15 * std::max(m - 36, 0)),
              2 * 3600);
}

struct People {
  int workerFull;
  int spouseFull;
  int survivorFull;
};

People PeopleOf(const PlanInputs& in) {
  return {FullRetirementMonths(in.birthYear), FullRetirementMonths(in.spouseBirthYear),
          SurvivorFullRetirementMonths(in.spouseBirthYear)};
}

// Half the worker's benefit less the spouse's own, never below 0, in half dollars.
int SpouseExcess(const PlanInputs& in, int spouseOwnPaid) {
  return std::max(in.monthlyBenefit - 2 * std::max<int>(in.spouseOwnBenefit, spouseOwnPaid), 0);
}

void BenefitRulesCurrent(PlanInputs& in) {
  in.birthYear = Whole<int16_t>(in.currentYear - in.currentAge);
  const int full = FullRetirementMonths(in.birthYear);
  in.normalRetirementAge = Whole<int16_t>(FirstWholeAge(full));
  const int change = OwnBenefit(in.monthlyBenefit, full, in.retirementAge) - in.monthlyBenefit;
  const bool early = 12 * in.retirementAge < full;
  in.earlyReduction = Whole<int16_t>(early ? change : 0);
  in.lateCredit = Whole<int16_t>(early ? 0 : change);
  in.spouseNormalRetirementAge = 0;
  in.spouseEarlyReduction = 0;
  if (in.spouseAge <= 0) return;
  in.spouseBirthYear = Whole<int16_t>(in.currentYear - in.spouseAge);
  const int spouseFull = FullRetirementMonths(in.spouseBirthYear);
  in.spouseNormalRetirementAge = Whole<int16_t>(FirstWholeAge(spouseFull));
  const int excess =
      SpouseExcess(in, OwnBenefit(in.spouseOwnBenefit, spouseFull, in.spouseRetirementAge));
  const int spouseAgeAtStart =
      std::max<int>(in.spouseRetirementAge, in.retirementAge - in.ageDifference);
  in.spouseEarlyReduction =
      Whole<int16_t>(SpouseReduced(excess, spouseFull - 12 * spouseAgeAtStart) - excess / 2);
}

// A running amount paid at the ages first to last, grown in each of them.
struct Running {
  float amount = 0;
  int first = 1;
  int last = 0;
  float Pay(int age, float growth) {
    if (age < first || age > last) return 0;
    amount = Stored(double{amount} * growth);
    return std::trunc(amount);
  }
};

// $1 of every $2 above the exempt amount, from one entry and then the next; the whole
// months that stands for in each.
int Withhold(float& entry, float& rest) {
  if (entry <= 0 || rest <= 0) return 0;
  const float taken = std::min(entry, rest);
  const int months = static_cast<int>(std::min(std::ceil(12.0 * taken / entry), 12.0));
  entry = Stored(double{entry} - taken);
  rest = Stored(double{rest} - taken);
  return months;
}

// One case's tables; returns the worker's running amount at the end. base is the BASE
// CASE's, none when this is the BASE CASE.
float BuildCase(const CurrentLaw& law, const Plan& plan, int workerStart, int spouseStart,
                const float* base, AgeTable& benefit, AgeTable& spouseBenefit) {
  const PlanInputs& in = plan.inputs;
  const People p = PeopleOf(in);
  const float growth = GrowthFactor(in);
  const int life = in.lifeExpectancy;
  const bool married = in.spouseAge > 0;
  const int spouseLast = in.ageDifference + in.spouseLifeExpectancy;
  int monthly = in.monthlyBenefit;
  if (workerStart <= life)
    monthly = OwnBenefit(in.monthlyBenefit, p.workerFull, workerStart);
  else if (12 * life > p.workerFull)
    monthly = OwnBenefit(in.monthlyBenefit, p.workerFull, life);
  Running worker{Stored(12 * monthly), workerStart, life};
  const int workerMonthsEarly = std::max(p.workerFull - 12 * workerStart, 0);
  Running spouseOwn, onRecord;
  int excess = 0, recordMonthsEarly = 0;
  if (married) {
    const int ownPaid = OwnBenefit(in.spouseOwnBenefit, p.spouseFull, spouseStart);
    spouseOwn = {Stored(12 * ownPaid), in.ageDifference + spouseStart, spouseLast};
    excess = SpouseExcess(in, ownPaid);
    const int recordStart = std::max(in.ageDifference + spouseStart, workerStart);
    recordMonthsEarly = std::max(p.spouseFull - 12 * (recordStart - in.ageDifference), 0);
    onRecord = {Stored(12 * SpouseReduced(excess, recordMonthsEarly)), recordStart,
                std::min(life, spouseLast)};
  }
  const bool outlives = married && life - in.ageDifference < in.spouseLifeExpectancy;
  const int survivorFrom = std::max(life + 1, in.ageDifference + 60);
  const int spouseFullAge = in.ageDifference + in.spouseNormalRetirementAge;
  int workerWithheld = 0, spouseWithheld = 0;
  float survivor = 0;
  for (int age = 1; age <= LastTableAge(in); ++age) {
    // At full retirement age the months withheld no longer count as months early.
    if (age == in.normalRetirementAge && workerWithheld > 0) {
      const int before = OwnReduced(in.monthlyBenefit, workerMonthsEarly);
      const int after = OwnReduced(in.monthlyBenefit, workerMonthsEarly - workerWithheld);
      if (before != 0) worker.amount = Stored(double{worker.amount} * after / before);
    }
    if (married && age == spouseFullAge && spouseWithheld > 0) {
      const int before = SpouseReduced(excess, recordMonthsEarly);
      const int after = SpouseReduced(excess, recordMonthsEarly - spouseWithheld);
      if (before != 0) onRecord.amount = Stored(double{onRecord.amount} * after / before);
    }
    float own = worker.Pay(age, growth);
    float spouse = onRecord.Pay(age, growth);
    const float spouseOwnEntry = spouseOwn.Pay(age, growth);
    if (age < in.normalRetirementAge && own + spouse > 0) {
      float rest =
          Stored(std::max(0.0, (double{plan.tables.earnedIncome[age]} - law.earningsExempt) / 2));
      workerWithheld += Withhold(own, rest);
      const int fromSpouse = Withhold(spouse, rest);
      if (age < spouseFullAge) spouseWithheld += fromSpouse;
    }
    if (outlives && age == life + 1) {
      // The reduction for the survivor's age when first paid, at 60 at the earliest.
      const int monthsBefore = p.survivorFull - 12 * (survivorFrom - in.ageDifference);
      const double f =
          monthsBefore <= 0 ? 1.0 : 1.0 - 0.285 * monthsBefore / (p.survivorFull - 720);
      const float baseAmount = base ? *base : worker.amount;
      const bool startedEarly = workerStart <= life && 12 * workerStart < p.workerFull;
      survivor = startedEarly ? std::min(Stored(double{baseAmount} * f),
                                         std::max(worker.amount, Stored(0.825 * baseAmount)))
                              : Stored(double{worker.amount} * f);
    }
    const bool survivorYear = outlives && age > life && age <= spouseLast;
    float survivorEntry = 0;
    if (survivorYear && age >= survivorFrom) {
      survivor = Stored(double{survivor} * growth);
      survivorEntry = std::trunc(survivor);
    }
    benefit[age] = own;
    spouseBenefit[age] = survivorYear ? std::max(survivorEntry, spouseOwnEntry)
                                      : Stored(double{spouse} + spouseOwnEntry);
  }
  return worker.amount;
}

void BenefitStreamsCurrent(const CurrentLaw& law, Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const float base = BuildCase(law, plan, in.normalRetirementAge, in.spouseNormalRetirementAge,
                               nullptr, t.baseBenefit, t.baseSpouseBenefit);
  BuildCase(law, plan, in.retirementAge, in.spouseRetirementAge, &base, t.optionBenefit,
            t.optionSpouseBenefit);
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

void IncomeTaxesCurrent(const CurrentLaw& law, Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const double yearlyRise = 1 + in.inflationRate / 100.0;
  ForAges(62, LastTableAge(in), [&](int age) {
    const int year = in.birthYear + age;
    const double priceRise = yearlyRise > 0 ? std::pow(yearlyRise, year - law.year) : 1;
    const bool workerAlive = age <= in.lifeExpectancy;
    const bool spouseAlive = in.spouseAge > 0 && age - in.ageDifference <= in.spouseLifeExpectancy;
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
      (*tax)[age] = TaxOfYear(f, true, 0.85, t.earnedIncome[age], t.otherIncome[age],
                              t.deduction[age], household);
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
        NetIncome(t.baseBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.baseTax[age]);
    t.optionBenefit[age] = Stored(double{t.optionBenefit[age]} + t.optionSpouseBenefit[age]);
    t.optionNetIncome[age] =
        NetIncome(t.optionBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.optionTax[age]);
    t.yearlyDifference[age] = Stored(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
    difference = Whole<int32_t>(Rounded(static_cast<double>(difference) + t.yearlyDifference[age]));
    t.cumulativeDifference[age] = Stored(difference);
    t.yearInterest[age] = Truncated(double{t.cumulativeDifference[age]} * in.interestRate / 100);
    interest = Stored(double{interest} + t.yearInterest[age]);
    t.accumulatedInterest[age] = interest;
    t.cumulativeWithInterest[age] =
        Stored(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
    if (in.normalRetirementAge > in.retirementAge && t.cumulativeWithInterest[age] < 0) {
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
    IncomeTaxes1994(r);
  } else {
    const CurrentLaw& law = r.inputs.rules == RuleSet::k2026 ? kLaw2026 : kLaw2027;
    BenefitRulesCurrent(r.inputs);
    BenefitStreamsCurrent(law, r);
    IncomeTaxesCurrent(law, r);
  }
  Compare(r);
  return r;
}

}  // namespace velmora
