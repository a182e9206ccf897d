#include "engine/income_tax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/age_span.h"
#include "engine/filing.h"
#include "engine/stored_number.h"
#include "plan/tax_law.h"

namespace velmora {
namespace {

constexpr int kFirstTaxedAge = 62;

// The figures of one year's filing in constant dollars: those the law fixes in nominal
// dollars are divided by the price rise since the law's year.
struct YearFigures {
  const FilingFigures* filing;
  double persons;
  int olderPersons;
  float firstThreshold;
  float secondThreshold;
  bool seniorYear;
  float seniorDeduction;
  float seniorPhaseOutStart;
};

YearFigures FiguresOfYear(const TaxLaw& law, const Filing& filing, int year, double priceRise) {
  const FilingFigures& f = *filing.figures;
  const auto constant = [priceRise](double figure) {
    return static_cast<float>(priceRise == 1.0 ? figure : figure / priceRise);
  };
  return {&f,
          static_cast<double>(filing.persons),
          filing.olderPersons,
          constant(f.firstThreshold),
          constant(f.secondThreshold),
          year >= law.seniorFirstYear && year <= law.seniorLastYear,
          constant(f.seniorDeduction),
          constant(f.seniorPhaseOutStart)};
}

// Nothing of the benefit is taxable up to the first threshold, half of what lies above
// it up to the second, and 85 % beyond that on top of the first tier; never more than
// half, or 85 %, of the benefit itself. Each tier's figure is worked out and the right one
// chosen, without a branch, so that a loop of them runs side by side.
float TaxableBenefit(const TaxLaw& law, const YearFigures& year, float provisionalIncome,
                     float benefit) {
  const double t1 = year.firstThreshold;
  const double t2 = year.secondThreshold;
  const double firstTierOfBenefit = double{benefit} * law.firstTierShare;
  const double betweenThresholds =
      std::min((provisionalIncome - t1) * law.firstTierShare, firstTierOfBenefit);
  const double fullFirstTier = (t2 - t1) * law.firstTierShare;
  const double firstTier =
      law.firstTierLimitedByBenefit ? std::min(fullFirstTier, firstTierOfBenefit) : fullFirstTier;
  const double aboveSecond = std::min(firstTier + (provisionalIncome - t2) * law.secondTierShare,
                                      double{benefit} * law.secondTierShare);
  const float taxable =
      static_cast<float>(provisionalIncome <= t2 ? betweenThresholds : aboveSecond);
  return provisionalIncome <= t1 ? 0.0f : taxable;
}

// Each person of the older age deducts the senior amount, less the phase-out rate on the
// modified AGI above its start; none outside the senior years.
double SeniorDeductions(const TaxLaw& law, const YearFigures& year, float adjustedGross) {
  if (!year.seniorYear || year.olderPersons == 0) return 0;
  const double above = std::max(0.0, double{adjustedGross} - year.seniorPhaseOutStart);
  const float each =
      static_cast<float>(std::max(0.0, year.seniorDeduction - above * law.seniorPhaseOutRate));
  return double{each} * year.olderPersons;
}

// The tax on a taxable income: the base tax up to the bracket's lower edge plus the
// bracket's rate on the rest. The last bracket's top is infinite, so the search ends there
// at the latest, also for NaN.
float BracketTax(const TaxLaw& law, const FilingFigures& f, float taxableIncome) {
  int bracket = 0;
  while (taxableIncome > f.bracketTops[bracket]) ++bracket;
  if (bracket == 0) return static_cast<float>(double{taxableIncome} * law.bracketRates[0]);
  return static_cast<float>((double{taxableIncome} - f.bracketTops[bracket - 1]) *
                                law.bracketRates[bracket] +
                            f.bracketBaseTaxes[bracket - 1]);
}

// The income the tax starts from: earned and other income and the taxable benefit.
float AdjustedGross(const TaxLaw& law, const YearFigures& year, float earned, float other,
                    float benefit) {
  const float provisionalIncome = static_cast<float>(double{earned} + other + benefit / 2.0);
  const float taxableBenefit = TaxableBenefit(law, year, provisionalIncome, benefit);
  return static_cast<float>(double{earned} + other + taxableBenefit);
}

// The income taxed: the adjusted gross less the deductions and exemptions.
float TaxableIncome(const TaxLaw& law, const YearFigures& year, float adjustedGross,
                    float deduction) {
  const double seniorDeductions = SeniorDeductions(law, year, adjustedGross);
  return std::max(static_cast<float>(((double{adjustedGross} - deduction) - seniorDeductions) -
                                     year.persons * year.filing->personalExemption),
                  0.0f);
}

// The benefit a case's tax counts: the worker's own, or the household's.
float TaxedBenefit(const TaxLaw& law, const AgeTable& own, const AgeTable& spouse, int age) {
  if (!law.householdBenefits) return own[age];
  return static_cast<float>(double{own[age]} + spouse[age]);
}

// Prices rise by the inflation rate every year from the law's year on. Without a real
// value left (at -100 % or below) every benefit is 0 and the figures stay as the law
// states them; so they do when the law fixes none in nominal dollars.
class PriceRise {
 public:
  PriceRise(const TaxLaw& law, const PlanInputs& in, int firstYear)
      : yearly_(1.0 + in.inflationRate / 100.0) {
    if (law.nominalYear == 0 || !(yearly_ > 0)) {
      yearly_ = 1.0;
      return;
    }
    sinceLawYear_ = std::pow(yearly_, firstYear - law.nominalYear);
  }
  // Prices that fall for long enough near -100 % fall below the least double; they are
  // taken as that, which puts the law's figures beyond any income, as a price rise just
  // above it does, and never divides them by 0.
  double SinceLawYear() const {
    return std::max(sinceLawYear_, std::numeric_limits<double>::denorm_min());
  }
  void NextYear() { sinceLawYear_ *= yearly_; }

 private:
  double yearly_;
  double sinceLawYear_ = 1.0;
};

// Under a law whose figures all follow prices and whose filing never changes, as in
// 1994, the figures of the first year serve every year.
bool FiguresChangeByYear(const TaxLaw& law) {
  return law.singleAfterDeath || law.nominalYear != 0 || law.seniorFirstYear <= law.seniorLastYear;
}

// The taxes of both cases at every age, with the figures of each year from figuresOf(age):
// the benefits taxed, the adjusted gross incomes, then the taxable incomes, then the taxes
// by the brackets, made whole.
// Each year stands alone, so each pass runs over several years at once where it can.
template <typename FiguresOf>
void TaxAges(const TaxLaw& law, const FiguresOf& figuresOf, AgeTables& tables, AgeSpan ages) {
  std::array<float, kAgeTableSize> baseIncome;
  std::array<float, kAgeTableSize> optionIncome;
  for (int age = ages.first; age <= ages.last; ++age) {
    baseIncome[age] = TaxedBenefit(law, tables.baseBenefit, tables.baseSpouseBenefit, age);
    optionIncome[age] = TaxedBenefit(law, tables.optionBenefit, tables.optionSpouseBenefit, age);
  }
  for (int age = ages.first; age <= ages.last; ++age) {
    const YearFigures& year = figuresOf(age);
    const float earned = tables.earnedIncome[age];
    const float other = tables.otherIncome[age];
    baseIncome[age] = AdjustedGross(law, year, earned, other, baseIncome[age]);
    optionIncome[age] = AdjustedGross(law, year, earned, other, optionIncome[age]);
  }
  for (int age = ages.first; age <= ages.last; ++age) {
    const YearFigures& year = figuresOf(age);
    const float deduction = tables.deduction[age];
    baseIncome[age] = TaxableIncome(law, year, baseIncome[age], deduction);
    optionIncome[age] = TaxableIncome(law, year, optionIncome[age], deduction);
  }
  for (int age = ages.first; age <= ages.last; ++age) {
    const FilingFigures& filing = *figuresOf(age).filing;
    tables.baseTax[age] = BracketTax(law, filing, baseIncome[age]);
    tables.optionTax[age] = BracketTax(law, filing, optionIncome[age]);
  }
  // The taxes in whole dollars, apart from the brackets' search, so that this runs side
  // by side.
  for (int age = ages.first; age <= ages.last; ++age) {
    tables.baseTax[age] = TruncateTowardZero(tables.baseTax[age]);
    tables.optionTax[age] = TruncateTowardZero(tables.optionTax[age]);
  }
}

}  // namespace

// Flattened: the steps of a year are small, and called apart they cost more than they do.
// The prices rise from the first taxed year on, whichever year is the first taxed now.
[[gnu::flatten]] AgeSpan ComputeIncomeTaxes(Plan& plan, int firstAge) {
  const TaxLaw& law = TaxLawOf(plan);
  const PlanInputs& in = plan.inputs;
  const AgeSpan ages = ComputedAges(kFirstTaxedAge, LastTaxedAge(law, in));
  const AgeSpan taxed = ComputedAges(std::max(ages.first, firstAge), ages.last);
  PriceRise priceRise(law, in, in.birthYear + ages.first);
  const auto figuresAt = [&](int age) {
    return FiguresOfYear(law, FilingAt(law, in, age), in.birthYear + age, priceRise.SinceLawYear());
  };
  if (!FiguresChangeByYear(law)) {
    const YearFigures figures = figuresAt(ages.first);
    TaxAges(
        law, [&figures](int) -> const YearFigures& { return figures; }, plan.tables, taxed);
    return taxed;
  }
  std::array<YearFigures, kAgeTableSize> yearFigures;
  for (int age = ages.first; age <= ages.last; ++age, priceRise.NextYear())
    yearFigures[age] = figuresAt(age);
  TaxAges(
      law, [&yearFigures](int age) -> const YearFigures& { return yearFigures[age]; }, plan.tables,
      taxed);
  return taxed;
}

}  // namespace velmora
