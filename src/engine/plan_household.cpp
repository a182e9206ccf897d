#include "engine/plan_household.h"

#include <algorithm>

#include "engine/age_span.h"

namespace velmora {
namespace {

HouseholdPerson PersonOf(const BirthDate& birth, int benefit, int startAge, int lastAge) {
  HouseholdPerson person;
  person.birth = birth;
  person.benefit = benefit;
  person.startYears = startAge;
  person.lastAge = lastAge;
  return person;
}

// The wages of the worker ages first to last, in the calendar years of those ages.
void AddWages(const AgeTable& earned, int birthYear, AgeSpan ages, HouseholdPerson& person) {
  for (int age = ages.first; age <= ages.last; ++age)
    if (earned[age] != 0) person.wages[birthYear + age] = earned[age];
}

}  // namespace

BirthDate WorkerBirthDate(const PlanInputs& in, const BenefitLaw& law) {
  return BirthDateOfAge(law.currentYear, in.currentAge);
}

BirthDate SpouseBirthDate(const PlanInputs& in, const BenefitLaw& law) {
  return BirthDateOfAge(law.currentYear, in.spouseAge);
}

Household HouseholdOf(const Plan& plan, const BenefitLaw& law, std::time_t clock) {
  const PlanInputs& in = plan.inputs;
  Household h;
  h.today = TodayMonth(clock, law.currentYear);
  h.law = &law;
  h.inflationRate = in.inflationRate;
  h.colaRate = in.colaRate;
  // The 1994 screens take a benefit below 0; under current law a record pays no less than
  // nothing, so such a record pays nothing, nor half of it to a spouse, and its holder's
  // spouse benefit is the other's half in full.
  const int benefit = std::max<int>(in.monthlyBenefit, 0);
  h.worker = PersonOf(WorkerBirthDate(in, law), benefit, in.retirementAge, in.lifeExpectancy);
  const int birthYear = TableBirthYear(h.worker.birth);
  const AgeTable& earned = plan.tables.earnedIncome;
  AddWages(earned, birthYear, ComputedAges(kFirstComputedAge, in.lifeExpectancy), h.worker);
  if (in.spouseAge > 0) {
    h.spouse = PersonOf(SpouseBirthDate(in, law), in.spouseOwnBenefit, in.spouseRetirementAge,
                        in.spouseLifeExpectancy);
    AddWages(earned, birthYear, ComputedAges(in.lifeExpectancy + 1, kLastAgeOfTables), *h.spouse);
  }
  return h;
}

}  // namespace velmora
