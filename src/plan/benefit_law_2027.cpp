#include "plan/benefit_law.h"

namespace velmora {

// Every rule of 2026 holds in 2027; only the exempt amount of the earnings test follows
// the national average wage, $25,560 before the year of full retirement age.
const BenefitLaw& BenefitLawOf2027() {
  static const BenefitLaw kLaw = [] {
    BenefitLaw law = BenefitLawOf2026();
    law.currentYear = 2027;
    law.earningsExempt = 25560;
    return law;
  }();
  return kLaw;
}

}  // namespace velmora
