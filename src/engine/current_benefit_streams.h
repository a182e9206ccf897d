#pragma once
// The yearly benefits of both cases under current law, in constant dollars at the
// worker's age: the worker's own benefit, the spouse's benefit on the worker's record and
// own benefit while both live, the survivor benefit after the worker's death, and the
// earnings test with its recomputation at full retirement age.

#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

// Needs ComputeCurrentBenefitRules of the same run and law, and the four benefit tables
// cleared for the computed ages. The spouse's entry of a year is the sum of the entries
// of its parts.
void BuildCurrentBenefitStreams(Plan& plan, const BenefitLaw& law);

}  // namespace velmora
