#include "plan/benefit_law_1994.h"

namespace velmora {

// The normal age rises by two months a birth year, first from 65 to 66, later to 67; the
// credit rises every second year from 1990, up to 8 % a year from 2008.
const BenefitLaw1994& BenefitLawOf1994() {
  static const BenefitLaw1994 kLaw = {
      .currentYear = 1994,
      .firstClaimAge = 62,
      .normalRetirementAge = {{{0, 65.0f},
                               {1938, 65.17f},
                               {1939, 65.33f},
                               {1940, 65.5f},
                               {1941, 65.67f},
                               {1942, 65.83f},
                               {1943, 66.0f},
                               {1955, 66.17f},
                               {1956, 66.33f},
                               {1957, 66.5f},
                               {1958, 66.67f},
                               {1959, 66.83f},
                               {1960, 67.0f}}},
      .lateCreditRateByYearOf65 = {{{0, 0.00083333335f},
                                    {1982, 0.0025f},
                                    {1990, 0.0029166667f},
                                    {1992, 0.0033333334f},
                                    {1994, 0.00375f},
                                    {1996, 0.0041666664f},
                                    {1998, 0.0045833336f},
                                    {2000, 0.005f},
                                    {2002, 0.005416667f},
                                    {2004, 0.0058333334f},
                                    {2006, 0.00625f},
                                    {2008, 0.006666667f}}},
      .earlyFactorPerMonth = -0.0055555557f,
      // The float of -0.006944444, one step nearer 0 than the float of -1/144.
      .spouseEarlyFactorPerMonth = -0.006944444f,
      .spouseShare = 0.5f,
      .creditMonthLimit = 60,
      .spouseFullBenefitAge = 65,
  };
  return kLaw;
}

}  // namespace velmora
