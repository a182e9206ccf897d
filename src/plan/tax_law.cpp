#include "plan/tax_law.h"

#include <algorithm>

#include "plan/plan.h"

namespace velmora {
namespace {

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
  return f;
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

// Rev. Proc. 2025-32 (brackets, standard and additional deductions), IRC 86 and
// Publication 915 (benefit taxation), Schedule 1-A lines 31-36 (senior deduction).
const TaxLaw& TaxLawOf2026() {
  static const TaxLaw kLaw = [] {
    TaxLaw law;
    law.single = {.bracketCount = 7,
                  .bracketTops = {12400, 50400, 105700, 201775, 256225, 640600},
                  .bracketBaseTaxes = {1240, 5800, 17966, 41024, 58448, 192979.25},
                  .firstThreshold = 25000,
                  .secondThreshold = 34000,
                  .personalExemption = 0,
                  .standardDeduction = 16100,
                  .extraDeduction = 2050,
                  .seniorDeduction = 6000,
                  .seniorPhaseOutStart = 75000};
    law.joint = {.bracketCount = 7,
                 .bracketTops = {24800, 100800, 211400, 403550, 512450, 768700},
                 .bracketBaseTaxes = {2480, 11600, 35932, 82048, 116896, 206583.50},
                 .firstThreshold = 32000,
                 .secondThreshold = 44000,
                 .personalExemption = 0,
                 .standardDeduction = 32200,
                 .extraDeduction = 1650,
                 .seniorDeduction = 6000,
                 .seniorPhaseOutStart = 150000};
    law.bracketRates = {0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};
    law.firstTierShare = 0.5;
    law.secondTierShare = 0.85;
    law.firstTierLimitedByBenefit = true;
    law.householdBenefits = true;
    law.singleAfterDeath = true;
    law.seniorFirstYear = 2025;
    law.seniorLastYear = 2028;
    law.seniorPhaseOutRate = 0.06;
    law.nominalYear = 2026;
    return law;
  }();
  return kLaw;
}

const TaxLaw& TaxLawOf(const Plan& plan) {
  return plan.inputs.rules == RuleSet::k2026 ? TaxLawOf2026() : TaxLawOf1994();
}

}  // namespace velmora
