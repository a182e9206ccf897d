#include "views/start_ages.h"

#include <algorithm>
#include <optional>

#include "engine/plan_household.h"
#include "plan/birth_date.h"

namespace velmora {
namespace {

// The whole years of age a person has attained in the month a benefit started.
int16_t AgeInMonth(const BirthDate& birth, Month month) {
  return static_cast<int16_t>((month - MonthOfAttaining(birth, 0)) / 12);
}

StartAgeRange RangeOf(const PlanInputs& in, int16_t currentAge, const std::optional<Month>& started,
                      BirthDate (*birthDate)(const PlanInputs&, const BenefitLaw&)) {
  const BenefitLaw* law = RuleSetDataOf(in.rules).currentBenefitLaw;
  if (started && law) {
    const int16_t age = AgeInMonth(birthDate(in, *law), *started);
    return {age, age};
  }
  return {std::max(FirstClaimAge(in.rules), currentAge), kLastStartAge};
}

}  // namespace

StartAgeRange WorkerStartAges(const PlanInputs& in) {
  return RangeOf(in, in.currentAge, in.started, WorkerBirthDate);
}

StartAgeRange SpouseStartAges(const PlanInputs& in) {
  return RangeOf(in, in.spouseAge, in.spouseStarted, SpouseBirthDate);
}

void StartWorkerAt(PlanInputs& in, int16_t age) {
  in.retirementAge = age;
  in.retirementMonths = 0;
}

void StartSpouseAt(PlanInputs& in, int16_t age) {
  in.spouseRetirementAge = age;
  in.spouseRetirementMonths = 0;
}

}  // namespace velmora
