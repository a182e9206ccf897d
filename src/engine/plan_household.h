#pragma once
// The household of a plan under current law: the two people of the plan's fields, each
// born on the date the plan gives or else on 2 January of the year of their age, with the
// wages of the income table's two columns.

#include <ctime>

#include "engine/household_rows.h"
#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

// The household the plan describes on the clock's day: today is the clock's month within
// the law's year. The earned income is the worker's wages, the spouse's earned income the
// spouse's; the household's rows count each only in the years its person lives in.
Household HouseholdOf(const Plan& plan, const BenefitLaw& law, std::time_t clock);

// The worker's date of birth as the plan gives it, or 2 January of the year of the current
// age.
BirthDate WorkerBirthDate(const PlanInputs& in, const BenefitLaw& law);

// The spouse's, likewise.
BirthDate SpouseBirthDate(const PlanInputs& in, const BenefitLaw& law);

// The calendar year of the row of a worker's age: the year in which the worker attains it.
int RowYear(const PlanInputs& in, const BenefitLaw& law, int age);

// The worker's age in the year of a person's month of death.
int WorkerAgeInYearOfDeath(const PlanInputs& in, const BirthDate& birth, int lastAge,
                           const BenefitLaw& law);

// The worker's age in the year of the last month in which someone is alive: the last row.
int LastRowAge(const PlanInputs& in, const BenefitLaw& law);

}  // namespace velmora
