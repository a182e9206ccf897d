#pragma once
// The comparison of the two cases: household benefits, net incomes, the yearly
// difference, its running sum with simple interest, and the breakeven age.

#include "engine/age_span.h"
#include "plan/plan.h"

namespace velmora {

// Adds the spouse and survivor benefits to each case's benefit, then forms for every
// computed age the net incomes, their difference, the difference accumulated in whole
// dollars (ties to even), the yearly interest on it (truncated toward zero, so a loss
// of 4.50 is 4), and the interest accumulated so far. For an OPTION CASE that starts
// before the normal age, breakevenAge is the first age at which the accumulated
// difference with interest is below 0; it is left as found otherwise.
// Before firstAge the net incomes, their difference and the running sums are those an
// earlier run of the same plan left in the tables, and the sums go on from the last of
// them.
void CompareCases(Plan& plan, int firstAge = kFirstComputedAge);

}  // namespace velmora
