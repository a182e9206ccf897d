#pragma once
// The Social Security rules of 1994 as data: the first claim age, normal retirement ages
// by birth year, the late-start credit by the year of reaching 65, and the reduction
// factors.

#include <cstdint>

#include "plan/step_table.h"

namespace velmora {

struct BenefitLaw1994 {
  int16_t currentYear;
  int16_t firstClaimAge;  // the first age at which a retirement benefit can start
  // In years, the fraction standing for the extra months (65.17 is 65 and 2 months).
  StepTable<float, 13> normalRetirementAge;
  // Per month late, as a share of the base benefit.
  StepTable<float, 12> lateCreditRateByYearOf65;
  float earlyFactorPerMonth;
  float spouseEarlyFactorPerMonth;
  float spouseShare;
  int creditMonthLimit;
  int spouseFullBenefitAge;  // the spouse's reduction is measured from this age
};

const BenefitLaw1994& BenefitLawOf1994();

}  // namespace velmora
