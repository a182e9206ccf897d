#pragma once
// Federal income tax of both cases with the tax-year figures, benefit taxation included.

#include "engine/age_span.h"
#include "plan/plan.h"

namespace velmora {

// baseTax and optionTax for the first age of the table to the last taxed age, from that age's
// incomes and deduction and the benefit of the case the law taxes: under the 1994 rules the
// worker's own (spouse and survivor amounts are not added yet, and are not taxed), and
// a married worker files jointly with two exemptions in every year. The taxes before
// firstAge are those an earlier run of the same plan left.
void ComputeIncomeTaxes(Plan& plan, int firstAge = kFirstComputedAge);

}  // namespace velmora
