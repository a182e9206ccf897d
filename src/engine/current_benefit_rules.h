#pragma once
// The monthly figures of current law, worked out exactly and paid as SSA pays them: each
// monthly benefit is its exact amount truncated to the whole dollar. Reductions count
// whole months before a full retirement age kept in months, credits the months after it.

#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

// The first whole age at or after a full retirement age given in months.
int FirstWholeAgeFrom(int fullRetirementMonths);

// A person's own monthly benefit, as paid, for a start the given months before the full
// retirement age (none for 0): the exact reduced amount truncated toward zero, so that a
// negative benefit is mirrored.
int ReducedOwnBenefit(const BenefitLaw& law, int benefit, int monthsEarly);

// A person's own monthly benefit, as paid, for a start at the given whole age: reduced for
// each month before the full retirement age, or raised for each month after it up to the
// last credit age.
int OwnMonthlyBenefit(const BenefitLaw& law, int benefit, int fullRetirementMonths, int startAge);

// A spouse benefit on the worker's record, as paid: an amount given in half dollars,
// reduced for the months before the spouse's full retirement age, truncated toward zero.
int ReducedSpouseBenefit(const BenefitLaw& law, int halfDollars, int monthsEarly);

// The spouse benefit on the worker's record before any reduction, in half dollars: half
// the worker's benefit at full retirement age, kept to the cent, less the larger of the
// spouse's own benefit at full retirement age and the own benefit paid in the case (its
// delayed credits absorb the excess); never below 0.
int SpouseExcessHalfDollars(const PlanInputs& in, int spouseOwnPaid);

// birthYear, spouseBirthYear, the whole ages at which each BASE CASE starts, and the
// OPTION CASE's earlyReduction, lateCredit and spouseEarlyReduction (the reduction of the
// spouse benefit on the worker's record), each the paid amount less the unreduced one.
void ComputeCurrentBenefitRules(Plan& plan, const BenefitLaw& law);

}  // namespace velmora
