#pragma once
// The federal income tax of a rule set as data: brackets of any count with the tax at
// each top, the deductions, the benefit-taxation thresholds, and which of them the law
// fixes in nominal dollars. The engine's tax step reads nothing else.

#include <array>

namespace velmora {

struct Plan;

constexpr int kMaxBrackets = 12;

// The figures of one filing status.
struct FilingFigures {
  int bracketCount = 0;
  // The last bracket has no top: its top, and every one after it, is infinite.
  std::array<double, kMaxBrackets> bracketTops{};
  std::array<double, kMaxBrackets> bracketBaseTaxes{};  // the tax at each top
  double firstThreshold = 0;                            // of benefit taxation
  double secondThreshold = 0;
  double personalExemption = 0;  // for each person filing
  double standardDeduction = 0;
  double extraDeduction = 0;       // for each person of the older age
  double seniorDeduction = 0;      // for each person of the older age, senior years only
  double seniorPhaseOutStart = 0;  // modified AGI above which each senior deduction shrinks
};

struct TaxLaw {
  FilingFigures single;
  FilingFigures joint;
  std::array<double, kMaxBrackets> bracketRates{};
  double firstTierShare = 0;
  double secondTierShare = 0;
  // Above the second threshold the first tier is at most half the benefit.
  bool firstTierLimitedByBenefit = false;
  // The spouse's and survivor's benefits count with the worker's.
  bool householdBenefits = false;
  // Joint filing up to the year of the first death; the one left files single from the
  // year after and is taxed too.
  bool singleAfterDeath = false;
  int olderAge = 65;
  int seniorFirstYear = 0;  // calendar years of the senior deduction
  int seniorLastYear = -1;
  double seniorPhaseOutRate = 0;
  // The thresholds and the senior figures are fixed in dollars of this year and shrink
  // in constant dollars with inflation; 0 when every figure follows prices.
  int nominalYear = 0;
};

// The law with each filing's last bracket open: its top, and every one after it, infinite.
TaxLaw WithOpenLastBrackets(TaxLaw law);

// The law of 1994 (the tax rate schedules, standard deductions and personal exemption of
// the 1994 Form 1040 instructions, IRC 86 as amended in 1993).
const TaxLaw& TaxLawOf1994();

// The law of 2026 (Rev. Proc. 2025-32, Publication 915, Schedule 1-A).
const TaxLaw& TaxLawOf2026();

// The law of 2027 (Rev. Proc. 2026-35).
const TaxLaw& TaxLawOf2027();

// The law of the plan's rule set.
const TaxLaw& TaxLawOf(const Plan& plan);

}  // namespace velmora
