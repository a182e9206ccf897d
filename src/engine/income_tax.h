#pragma once
// Federal income tax of both cases with the tax-year figures, benefit taxation included.

#include "engine/age_span.h"
#include "plan/plan.h"

namespace velmora {

// baseTax and optionTax for the ages 62 to lifeExpectancy, from that age's incomes and
// deduction and the worker's own benefit of the case (spouse and survivor amounts are
// not added yet, and are not taxed). A married worker files jointly with two exemptions
// in every year. Returns the ages it wrote: none before firstAge, whose taxes an earlier
// run of the same plan left.
AgeSpan ComputeIncomeTaxes(Plan& plan, int firstAge = kFirstComputedAge);

}  // namespace velmora
