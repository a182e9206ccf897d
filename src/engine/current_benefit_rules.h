#pragma once
// The monthly figures of current law the summary and the report show, worked out exactly
// and paid as SSA pays them: each monthly benefit is its exact amount truncated to the
// whole dollar, for the months each person starts in.

#include "engine/household_rows.h"
#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

// The first whole age at or after a full retirement age given in months.
int FirstWholeAgeFrom(int fullRetirementMonths);

// birthYear, spouseBirthYear, the whole ages at which each BASE CASE starts, and the
// OPTION CASE's earlyReduction, lateCredit (with every credit of the start in effect, as
// from the January after it) and spouseEarlyReduction (the spouse's whole reduction: that
// of the own benefit in its first month and that of the spouse benefit on the worker's
// record in the month it is first paid), each the paid amount less the unreduced one, for
// the household the plan describes.
void ComputeCurrentBenefitRules(PlanInputs& in, const Household& household);

// The same for the household of the plan on the clock's day.
void ComputeCurrentBenefitRules(Plan& plan, const BenefitLaw& law);

}  // namespace velmora
