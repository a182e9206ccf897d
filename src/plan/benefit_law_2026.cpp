#include "plan/benefit_law.h"

namespace velmora {

const BenefitLaw& BenefitLawOf2026() {
  static const BenefitLaw kLaw = {
      .currentYear = 2026,
      .firstClaimAge = 62,
      // 66 from 1943 to 1954; earlier births lie outside every input range of 2026.
      .fullRetirementAge = {{{0, 792},
                             {1955, 794},
                             {1956, 796},
                             {1957, 798},
                             {1958, 800},
                             {1959, 802},
                             {1960, 804}}},
      .survivorFullRetirementAge = {{{0, 792},
                                     {1957, 794},
                                     {1958, 796},
                                     {1959, 798},
                                     {1960, 800},
                                     {1961, 802},
                                     {1962, 804}}},
      .ownReduction = {36, 20, 15},     // 5/9 and 5/12 of 1 % a month
      .spouseReduction = {36, 25, 15},  // 25/36 and 5/12 of 1 % a month
      .creditPer300 = 2,                // 2/3 of 1 % a month
      .lastCreditAge = 70,
      .survivorFloor = 0.825,
      .survivorFirstAge = 60,
      .survivorReductionAtFirstAge = 0.285,
      .earningsExempt = static_cast<double>(*EarningsTestExemptAmounts().At(2026)),
      .earningsWithheldShare = 0.5,
      // From 1951 (20 CFR 404.211(a)), indexed to the wages of the year of 60; the 35
      // highest years; 90 %, 32 % and 15 %.
      .formula = {.firstCountedYear = 1951,
                  .indexingAge = 60,
                  .yearsCounted = 35,
                  .percents = {90, 32, 15}},
  };
  return kLaw;
}

}  // namespace velmora
