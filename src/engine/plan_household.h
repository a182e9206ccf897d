#pragma once
// The household of a plan under current law: the two people of the plan's fields, each
// born on 2 January of the year of their age as the plan has no dates of birth, starting
// at whole ages, with the wages of the income table.

#include <ctime>

#include "engine/household_rows.h"
#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

// The household the plan describes on the clock's day: today is the clock's month within
// the law's year. The income table's earned income at the worker's ages up to the life
// expectancy is the worker's wages; after it, the survivor's, who is the spouse.
Household HouseholdOf(const Plan& plan, const BenefitLaw& law, std::time_t clock);

// The worker's date of birth as the plan gives it: born on 2 January of the year of the
// current age.
BirthDate WorkerBirthDate(const PlanInputs& in, const BenefitLaw& law);

// The spouse's, likewise.
BirthDate SpouseBirthDate(const PlanInputs& in, const BenefitLaw& law);

}  // namespace velmora
