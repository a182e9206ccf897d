#pragma once
// The choices of the household by month that a plan file gives under current law: the
// months of each start past its whole age, the survivor's start, a cut of the benefits,
// and the spouse's wages, with the wages of older plans' survivor's years moved to them.

#include <nlohmann/json.hpp>
#include <string>

#include "plan/plan.h"

namespace velmora {

// Sets retirementMonths, spouseRetirementMonths, survivorStart and benefitCut from the
// document once the plan's ages are in place, or throws the PlanRefusal that names the
// field; rulesSource says where rules of 1994 came from, which take none of them.
void ReadHouseholdChoices(Plan& plan, const nlohmann::json& document,
                          const std::string& rulesSource);

// Checks the spouse's wages once the tables are read. A plan of current law with a spouse
// that gives none takes its earned income past the worker's life expectancy, which older
// plans kept for the survivor's years, as the spouse's.
void SettleSpouseWages(Plan& plan, const nlohmann::json& document, const std::string& rulesSource);

}  // namespace velmora
