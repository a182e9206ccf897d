#include "plan/tax_law.h"

namespace velmora {

// Rev. Proc. 2025-32 (brackets, standard and additional deductions), IRC 86 and
// Publication 915 (benefit taxation), Schedule 1-A lines 31-36 (senior deduction of 2025
// to 2028, with its phase-out of 6 % of the modified AGI above its start).
const TaxLaw& TaxLawOf2026() {
  static const TaxLaw kLaw = WithOpenLastBrackets({
      .single = {.bracketCount = 7,
                 .bracketTops = {12400, 50400, 105700, 201775, 256225, 640600},
                 .bracketBaseTaxes = {1240, 5800, 17966, 41024, 58448, 192979.25},
                 .firstThreshold = 25000,
                 .secondThreshold = 34000,
                 .personalExemption = 0,
                 .standardDeduction = 16100,
                 .extraDeduction = 2050,
                 .seniorDeduction = 6000,
                 .seniorPhaseOutStart = 75000},
      .joint = {.bracketCount = 7,
                .bracketTops = {24800, 100800, 211400, 403550, 512450, 768700},
                .bracketBaseTaxes = {2480, 11600, 35932, 82048, 116896, 206583.50},
                .firstThreshold = 32000,
                .secondThreshold = 44000,
                .personalExemption = 0,
                .standardDeduction = 32200,
                .extraDeduction = 1650,
                .seniorDeduction = 6000,
                .seniorPhaseOutStart = 150000},
      .bracketRates = {0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37},
      .firstTierShare = 0.5,
      .secondTierShare = 0.85,
      .firstTierLimitedByBenefit = true,
      .householdBenefits = true,
      .singleAfterDeath = true,
      .seniorFirstYear = 2025,
      .seniorLastYear = 2028,
      .seniorPhaseOutRate = 0.06,
      .nominalYear = 2026,
  });
  return kLaw;
}

}  // namespace velmora
