#include "plan/tax_law.h"

#include <algorithm>
#include <limits>

#include "plan/plan.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

// An infinite top stands for the last bracket's, so that a taxable income is never above
// the last top.
FilingFigures WithOpenLastBracket(FilingFigures f) {
  std::fill(f.bracketTops.begin() + (f.bracketCount - 1), f.bracketTops.end(),
            std::numeric_limits<double>::infinity());
  return f;
}

}  // namespace

TaxLaw WithOpenLastBrackets(TaxLaw law) {
  law.single = WithOpenLastBracket(law.single);
  law.joint = WithOpenLastBracket(law.joint);
  return law;
}

const TaxLaw& TaxLawOf(const Plan& plan) {
  return *RuleSetDataOf(plan.inputs.rules).taxLaw;
}

}  // namespace velmora
