#include "plan/tax_law.h"

namespace velmora {

// Rev. Proc. 2026-35 (brackets, standard and additional deductions); the thresholds of
// IRC 86 and the senior deduction of Schedule 1-A are not indexed and stay as in 2026.
const TaxLaw& TaxLawOf2027() {
  static const TaxLaw kLaw =
      CurrentTaxLaw({.bracketCount = 7,
                     .bracketTops = {12800, 52025, 109125, 208325, 264550, 661375},
                     .bracketBaseTaxes = {1280, 5987, 18549, 42357, 60349, 199237.75},
                     .firstThreshold = 25000,
                     .secondThreshold = 34000,
                     .personalExemption = 0,
                     .standardDeduction = 16600,
                     .extraDeduction = 2100,
                     .seniorDeduction = 6000,
                     .seniorPhaseOutStart = 75000},
                    {.bracketCount = 7,
                     .bracketTops = {25600, 104050, 218250, 416650, 529100, 793650},
                     .bracketBaseTaxes = {2560, 11974, 37098, 84714, 120698, 213290.50},
                     .firstThreshold = 32000,
                     .secondThreshold = 44000,
                     .personalExemption = 0,
                     .standardDeduction = 33200,
                     .extraDeduction = 1700,
                     .seniorDeduction = 6000,
                     .seniorPhaseOutStart = 150000},
                    2027);
  return kLaw;
}

}  // namespace velmora
