#include "plan/tax_law.h"

namespace velmora {

// The tax year constants of 1994. The base taxes are whole dollars (3412, not 3412.50; 35705, not
// 35704.50), and the rates and the second tier's share are 32-bit floats: 0.396 is a little below
// 0.396.
const TaxLaw& TaxLawOf1994() {
  static const TaxLaw kLaw = WithOpenLastBrackets({
      .single = {.bracketCount = 5,
                 .bracketTops = {22750, 55100, 115000, 250000},
                 .bracketBaseTaxes = {3412, 12471, 31040, 79640},
                 .firstThreshold = 25000,
                 .secondThreshold = 34000,
                 .personalExemption = 2450,
                 .standardDeduction = 3800,
                 .extraDeduction = 950},
      .joint = {.bracketCount = 5,
                .bracketTops = {38000, 91850, 140000, 250000},
                .bracketBaseTaxes = {5700, 20778, 35705, 75305},
                .firstThreshold = 32000,
                .secondThreshold = 44000,
                .personalExemption = 2450,
                .standardDeduction = 6350,
                .extraDeduction = 750},
      .bracketRates = {0.15f, 0.28f, 0.31f, 0.36f, 0.396f},
      .firstTierShare = 0.5f,
      .secondTierShare = 0.85f,  // the float 0.85000002
  });
  return kLaw;
}

}  // namespace velmora
