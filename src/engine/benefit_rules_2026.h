#pragma once
// The monthly figures of the 2026 rules, worked out exactly: reductions in whole months
// before a full retirement age kept in months, and credits for the months after it.

#include "plan/benefit_law_2026.h"
#include "plan/plan.h"

namespace velmora {

// The first whole age at or after a full retirement age given in months.
int FirstWholeAgeFrom(int fullRetirementMonths);

// The change of a person's own monthly benefit for a start at the given whole age: the
// reduction, truncated, for each month before the full retirement age, or the credit,
// rounded, for each month after it up to the last credit age.
int OwnBenefitChange(const BenefitLaw& law, int benefit, int fullRetirementMonths, int startAge);

// The reduction, truncated, of a person's own monthly benefit for the given months before
// the full retirement age; 0 for none.
int OwnBenefitReduction(const BenefitLaw& law, int benefit, int monthsEarly);

// The reduction, rounded, of a spouse benefit for the given months before the spouse's
// full retirement age; 0 for none.
int SpouseBenefitReduction(const BenefitLaw& law, int benefit, int monthsEarly);

// The spouse benefit on the worker's record: half the worker's benefit at full
// retirement age, less the spouse's own benefit when the spouse has one (deemed filing).
int SpouseBenefitOnRecord(const PlanInputs& in);

// birthYear, spouseBirthYear, the whole ages at which each BASE CASE starts, and the
// OPTION CASE's earlyReduction, lateCredit and spouseEarlyReduction (the reduction of the
// spouse benefit on the worker's record), under the 2026 rules.
void ComputeBenefitRules2026(Plan& plan);

}  // namespace velmora
