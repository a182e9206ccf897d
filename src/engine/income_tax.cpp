#include "engine/income_tax.h"

#include <algorithm>
#include <array>

#include "engine/age_span.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

constexpr int kFirstTaxedAge = 62;
constexpr float kFirstTierShare = 0.5f;
constexpr float kSecondTierShare = 0.85f;  // the float 0.85000002

struct FilingStatus {
  float persons;
  float firstThreshold;
  float secondThreshold;
  const std::array<float, 4>& bracketTop;
  const std::array<float, 4>& bracketBaseTax;
};

FilingStatus FilingStatusOf(const Plan& plan) {
  const TaxYearConstants& t = plan.tax;
  if (plan.inputs.spouseAge > 0) {
    return {2, t.baseAmountJoint, t.adjustedBaseAmountJoint, t.bracketTopJoint,
            t.bracketBaseTaxJoint};
  }
  return {1, t.baseAmountSingle, t.adjustedBaseAmountSingle, t.bracketTopSingle,
          t.bracketBaseTaxSingle};
}

// Nothing of the benefit is taxable up to the first threshold, half of what lies above
// it up to the second, and 85 % beyond that on top of the full first tier; never more
// than half, or 85 %, of the benefit itself.
float TaxableBenefit(const FilingStatus& status, float provisionalIncome, float benefit) {
  const double t1 = status.firstThreshold;
  const double t2 = status.secondThreshold;
  if (provisionalIncome <= t1) return 0;
  if (provisionalIncome <= t2) {
    return static_cast<float>(
        std::min((provisionalIncome - t1) * kFirstTierShare, double{benefit} * kFirstTierShare));
  }
  return static_cast<float>(
      std::min((t2 - t1) * kFirstTierShare + (provisionalIncome - t2) * kSecondTierShare,
               double{benefit} * kSecondTierShare));
}

// The tax on a taxable income: the base tax up to the bracket's lower edge plus the
// bracket's rate on the rest.
float BracketTax(const FilingStatus& status, const std::array<float, 5>& rate,
                 float taxableIncome) {
  std::size_t bracket = 0;
  while (bracket < status.bracketTop.size() && taxableIncome > status.bracketTop[bracket]) {
    ++bracket;
  }
  if (bracket == 0) return static_cast<float>(double{taxableIncome} * rate[0]);
  return static_cast<float>((double{taxableIncome} - status.bracketTop[bracket - 1]) *
                                rate[bracket] +
                            status.bracketBaseTax[bracket - 1]);
}

float IncomeTax(const TaxYearConstants& tax, const FilingStatus& status, float earned, float other,
                float deduction, float benefit) {
  const float provisionalIncome = static_cast<float>(double{earned} + other + benefit / 2.0);
  const float taxableBenefit = TaxableBenefit(status, provisionalIncome, benefit);
  const float adjustedGross = static_cast<float>(double{earned} + other + taxableBenefit);
  const float taxableIncome =
      std::max(static_cast<float>((double{adjustedGross} - deduction) -
                                  double{status.persons} * tax.personalExemption),
               0.0f);
  return static_cast<float>(TruncateTowardZero(BracketTax(status, tax.bracketRate, taxableIncome)));
}

}  // namespace

void ComputeIncomeTaxes(Plan& plan) {
  const FilingStatus status = FilingStatusOf(plan);
  AgeTables& tables = plan.tables;
  const AgeSpan ages = ComputedAges(kFirstTaxedAge, plan.inputs.lifeExpectancy);
  for (int age = ages.first; age <= ages.last; ++age) {
    const float earned = tables.earnedIncome[age];
    const float other = tables.otherIncome[age];
    const float deduction = tables.deduction[age];
    tables.baseTax[age] =
        IncomeTax(plan.tax, status, earned, other, deduction, tables.baseBenefit[age]);
    tables.optionTax[age] =
        IncomeTax(plan.tax, status, earned, other, deduction, tables.optionBenefit[age]);
  }
}

}  // namespace velmora
