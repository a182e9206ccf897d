#pragma once
// The starts of current law as the summary and the report tell them: the month each
// person's own benefit starts in the OPTION CASE, with the age it is attained at.

#include <string>
#include <vector>

#include "engine/household_rows.h"
#include "plan/plan.h"

namespace velmora {

// The months the plan's household starts in each case, today being the clock's month.
// Current law only.
HouseholdStarts StartsOfPlan(const Plan& plan);

// The age the person attains in the month of a start: "66 and 4 months".
std::string StartAgeText(const HouseholdPerson& person, Month start);

// An age in months as years and months: "66", "66 and 1 month", "66 and 4 months".
std::string AgeInMonthsText(int months);

// One line for each person's OPTION CASE start, the worker first: "Your start: 66 and 4
// months, May 2031", or for a benefit already received "Spouse's start: receiving since
// March 2025". None under the rules of 1994.
std::vector<std::string> StartLines(const Plan& plan);

}  // namespace velmora
