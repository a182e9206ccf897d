#include "plan/benefit_law.h"

namespace velmora {

// Every rule of 2026 holds in 2027; only the exempt amount of the earnings test follows
// the national average wage.
const BenefitLaw& BenefitLawOf2027() {
  static const BenefitLaw kLaw = [] {
    BenefitLaw law = BenefitLawOf2026();
    law.currentYear = 2027;
    law.earningsExempt = *EarningsTestExemptAmounts().At(law.currentYear);
    return law;
  }();
  return kLaw;
}

}  // namespace velmora
