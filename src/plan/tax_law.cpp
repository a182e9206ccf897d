#include "plan/tax_law.h"

#include <algorithm>
#include <limits>

#include "plan/plan.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

// The last bracket has no top; an infinite one stands for it, so that a taxable income
// is never above the last top.
FilingFigures WithOpenLastBracket(FilingFigures f) {
  std::fill(f.bracketTops.begin() + (f.bracketCount - 1), f.bracketTops.end(),
            std::numeric_limits<double>::infinity());
  return f;
}

FilingFigures FiguresOf1994(const TaxYearConstants& t, bool joint) {
  const auto& tops = joint ? t.bracketTopJoint : t.bracketTopSingle;
  const auto& baseTaxes = joint ? t.bracketBaseTaxJoint : t.bracketBaseTaxSingle;
  FilingFigures f;
  f.bracketCount = static_cast<int>(tops.size()) + 1;
  std::copy(tops.begin(), tops.end(), f.bracketTops.begin());
  std::copy(baseTaxes.begin(), baseTaxes.end(), f.bracketBaseTaxes.begin());
  f.firstThreshold = joint ? t.baseAmountJoint : t.baseAmountSingle;
  f.secondThreshold = joint ? t.adjustedBaseAmountJoint : t.adjustedBaseAmountSingle;
  f.personalExemption = t.personalExemption;
  f.standardDeduction = joint ? t.standardDeductionJoint : t.standardDeductionSingle;
  f.extraDeduction = joint ? t.extraDeductionJoint : t.extraDeductionSingle;
  return WithOpenLastBracket(f);
}

}  // namespace

TaxLaw TaxLawOf1994(const TaxYearConstants& tax) {
  TaxLaw law;
  law.single = FiguresOf1994(tax, false);
  law.joint = FiguresOf1994(tax, true);
  std::copy(tax.bracketRate.begin(), tax.bracketRate.end(), law.bracketRates.begin());
  law.firstTierShare = 0.5f;
  law.secondTierShare = 0.85f;  // the float 0.85000002
  return law;
}

// The figures are built in and never change, so the law is made from them once.
const TaxLaw& TaxLawOf1994() {
  static const TaxLaw kLaw = TaxLawOf1994(StartUpPlan().tax);
  return kLaw;
}

TaxLaw CurrentTaxLaw(const FilingFigures& single, const FilingFigures& joint, int nominalYear) {
  TaxLaw law;
  law.single = WithOpenLastBracket(single);
  law.joint = WithOpenLastBracket(joint);
  law.bracketRates = {0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};
  law.firstTierShare = 0.5;
  law.secondTierShare = 0.85;
  law.firstTierLimitedByBenefit = true;
  law.householdBenefits = true;
  law.singleAfterDeath = true;
  law.seniorFirstYear = 2025;
  law.seniorLastYear = 2028;
  law.seniorPhaseOutRate = 0.06;
  law.nominalYear = nominalYear;
  return law;
}

const TaxLaw& TaxLawOf(const Plan& plan) {
  return *RuleSetDataOf(plan.inputs.rules).taxLaw;
}

}  // namespace velmora
