#include "results/start_text.h"

#include "engine/plan_household.h"
#include "plan/clock.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

// Starts are moved to today's month or to the first month of eligibility, so the age is
// that of the month the benefit starts in, not the age asked for.
std::string StartText(const HouseholdPerson& person, Month start) {
  if (person.started) return "receiving since " + MonthName(start);
  return StartAgeText(person, start) + ", " + MonthName(start);
}

}  // namespace

std::string StartAgeText(const HouseholdPerson& person, Month start) {
  return AgeInMonthsText(start - MonthOfAttaining(person.birth, 0));
}

HouseholdStarts StartsOfPlan(const Plan& plan) {
  const BenefitLaw& law = *RuleSetDataOf(plan.inputs.rules).currentBenefitLaw;
  return StartsOf(HouseholdOf(plan, law, ClockOfRun()));
}

std::string AgeInMonthsText(int months) {
  const int years = months / 12;
  const int rest = months % 12;
  if (rest == 0) return std::to_string(years);
  return std::to_string(years) + " and " + std::to_string(rest) +
         (rest == 1 ? " month" : " months");
}

std::vector<std::string> StartLines(const Plan& plan) {
  const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw;
  if (!law) return {};
  const Household household = HouseholdOf(plan, *law, ClockOfRun());
  const HouseholdStarts starts = StartsOf(household);
  std::vector<std::string> lines{"Your start: " + StartText(household.worker, starts.option[0])};
  if (household.spouse)
    lines.push_back("Spouse's start: " + StartText(*household.spouse, starts.option[1]));
  return lines;
}

}  // namespace velmora
