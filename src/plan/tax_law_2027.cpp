#include "plan/tax_law.h"

namespace velmora {

// Every rule of 2026 holds in 2027 with the brackets and deductions of Rev. Proc. 2026-35;
// the thresholds of IRC 86 and the senior deduction of Schedule 1-A are not indexed and
// stay as in 2026, now in dollars of 2027.
const TaxLaw& TaxLawOf2027() {
  static const TaxLaw kLaw = [] {
    TaxLaw law = TaxLawOf2026();
    law.single.bracketTops = {12800, 52025, 109125, 208325, 264550, 661375};
    law.single.bracketBaseTaxes = {1280, 5987, 18549, 42357, 60349, 199237.75};
    law.single.standardDeduction = 16600;
    law.single.extraDeduction = 2100;
    law.joint.bracketTops = {25600, 104050, 218250, 416650, 529100, 793650};
    law.joint.bracketBaseTaxes = {2560, 11974, 37098, 84714, 120698, 213290.50};
    law.joint.standardDeduction = 33200;
    law.joint.extraDeduction = 1700;
    law.nominalYear = 2027;
    return WithOpenLastBrackets(law);
  }();
  return kLaw;
}

}  // namespace velmora
