#pragma once
// The side-by-side comparison: household benefits, net incomes, the yearly difference,
// its running sum with simple interest, and the breakeven age.

#include "engine/age_span.h"
#include "plan/plan.h"

namespace velmora {

// Adds the spouse and survivor benefits to each case's benefit, then forms for every
// computed age the net incomes, their difference, the difference accumulated in whole
// dollars (ties to even), the yearly interest on it (truncated toward zero, so a loss
// of 4.50 is 4), and the interest accumulated so far. For an OPTION CASE that starts
// before the normal age, breakevenAge is the first age at which the accumulated
// difference with interest is below 0; it is left as found otherwise.
// The benefit and tax tables hold nothing but +0 outside the ages written, which the
// streams and the taxes return; without them every computed age is looked at. The ages
// before firstAge keep the comparison of an earlier run of the same plan, and the running
// figures go on from their last.
void CompareCases(Plan& plan, AgeSpan written = {kFirstComputedAge, kLastAgeOfTables},
                  int firstAge = kFirstComputedAge);

}  // namespace velmora
