#include "engine/income_tax.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/age_span.h"
#include "engine/calculation.h"
#include "engine/filing.h"
#include "plan/rounding.h"
#include "plan/tax_law.h"

namespace velmora {
namespace {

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

// A figure fixed in nominal dollars, in the constant dollars of a year whose prices have
// risen by priceRise since the law's year. Prices that fall for long enough near -100 %
// fall below the least double; they are taken as that, which puts the law's figures
// beyond any income, as a price rise just above it does, and never divides them by 0.
float InConstantDollars(double figure, double priceRise) {
  return static_cast<float>(figure /
                            std::max(priceRise, std::numeric_limits<double>::denorm_min()));
}

YearFigures FiguresOfYear(const TaxLaw& law, const Filing& filing, int year, double priceRise) {
  const FilingFigures& f = *filing.figures;
  return {&f,
          static_cast<double>(filing.persons),
          filing.olderPersons,
          InConstantDollars(f.firstThreshold, priceRise),
          InConstantDollars(f.secondThreshold, priceRise),
          year >= law.seniorFirstYear && year <= law.seniorLastYear,
          InConstantDollars(f.seniorDeduction, priceRise),
          InConstantDollars(f.seniorPhaseOutStart, priceRise)};
}

// Prices rise by the inflation rate every year from the law's year on. Without a real
// value left (at -100 % or below) every benefit is 0 and the figures stay as the law
// states them; so they do when the law fixes none in nominal dollars.
double YearlyPriceRise(const TaxLaw& law, const PlanInputs& in) {
  const double yearly = 1.0 + in.inflationRate / 100.0;
  if (law.nominalYear == 0 || !(yearly > 0)) return 1.0;
  return yearly;
}

// Nothing of the benefit is taxable up to the first threshold, half of what lies above
// it up to the second, and 85 % beyond that on top of the first tier; never more than
// half, or 85 %, of the benefit itself.
float TaxableBenefit(const TaxLaw& law, const YearFigures& year, float provisionalIncome,
                     float benefit) {
  const double t1 = year.firstThreshold;
  const double t2 = year.secondThreshold;
  if (provisionalIncome <= t1) return 0;
  const double firstTierOfBenefit = double{benefit} * law.firstTierShare;
  if (provisionalIncome <= t2) {
    return static_cast<float>(
        std::min((provisionalIncome - t1) * law.firstTierShare, firstTierOfBenefit));
  }
  double firstTier = (t2 - t1) * law.firstTierShare;
  if (law.firstTierLimitedByBenefit) firstTier = std::min(firstTier, firstTierOfBenefit);
  return static_cast<float>(std::min(firstTier + (provisionalIncome - t2) * law.secondTierShare,
                                     double{benefit} * law.secondTierShare));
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

// One case's tax of a year on its taxed benefit.
float IncomeTax(const TaxLaw& law, const YearFigures& year, float earned, float other,
                float deduction, float benefit) {
  const float provisionalIncome = static_cast<float>(double{earned} + other + benefit / 2.0);
  const float taxableBenefit = TaxableBenefit(law, year, provisionalIncome, benefit);
  const float adjustedGross = static_cast<float>(double{earned} + other + taxableBenefit);
  const double seniorDeductions = SeniorDeductions(law, year, adjustedGross);
  const float taxableIncome =
      std::max(static_cast<float>(((double{adjustedGross} - deduction) - seniorDeductions) -
                                  year.persons * year.filing->personalExemption),
               0.0f);
  return TruncateTowardZero(BracketTax(law, *year.filing, taxableIncome));
}

// The benefit a case's tax counts: the worker's own, or the household's.
float TaxedBenefit(const TaxLaw& law, const AgeTable& own, const AgeTable& spouse, int age) {
  if (!law.householdBenefits) return own[age];
  return static_cast<float>(double{own[age]} + spouse[age]);
}

}  // namespace

void ComputeIncomeTaxes(Plan& plan, int firstAge) {
  const TaxLaw& law = TaxLawOf(plan);
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const AgeSpan ages = ComputedAges(FirstTableAge(in), LastTaxedAge(law, in));
  const double yearlyPriceRise = YearlyPriceRise(law, in);
  double priceRise = std::pow(yearlyPriceRise, in.birthYear + ages.first - law.nominalYear);
  const Filings filings(law, in);
  for (int age = ages.first; age <= ages.last; ++age, priceRise *= yearlyPriceRise) {
    if (age < firstAge) continue;
    const YearFigures year = FiguresOfYear(law, filings.At(age), in.birthYear + age, priceRise);
    const float earned = t.wages[age];
    const float other = t.otherIncome[age];
    const float deduction = t.deduction[age];
    t.baseTax[age] = IncomeTax(law, year, earned, other, deduction,
                               TaxedBenefit(law, t.baseBenefit, t.baseSpouseBenefit, age));
    t.optionTax[age] = IncomeTax(law, year, earned, other, deduction,
                                 TaxedBenefit(law, t.optionBenefit, t.optionSpouseBenefit, age));
  }
}

}  // namespace velmora
