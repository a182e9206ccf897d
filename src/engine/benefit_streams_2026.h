#pragma once
// The yearly benefits of both cases under the 2026 rules, in constant dollars at the
// worker's age: the worker's own benefit, the spouse's benefit on the worker's record and
// own benefit while both live, the survivor benefit after the worker's death, and the
// earnings test with its recomputation at full retirement age.

#include "plan/plan.h"

namespace velmora {

// Needs ComputeBenefitRules2026 of the same run and the four benefit tables cleared for
// the computed ages. The spouse's entry of a year is the sum of the entries of its parts.
void BuildBenefitStreams2026(Plan& plan);

}  // namespace velmora
