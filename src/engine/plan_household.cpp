#include "engine/plan_household.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/person_months.h"

namespace velmora {
namespace {

HouseholdPerson PersonOf(const BirthDate& birth, int benefit, int startYears, int startMonths,
                         const std::optional<Month>& started, int lastAge) {
  HouseholdPerson person;
  person.birth = birth;
  person.benefit = benefit;
  person.startYears = startYears;
  person.startMonths = startMonths;
  person.started = started;
  person.lastAge = lastAge;
  return person;
}

// The wages of a person in the calendar years of the worker's ages first to last.
void AddWages(const AgeTable& wages, int workerBirthYear, AgeSpan ages, HouseholdPerson& person) {
  for (int age = ages.first; age <= ages.last; ++age)
    if (wages[age] != 0) person.wages[workerBirthYear + age] = wages[age];
}

}  // namespace

BirthDate WorkerBirthDate(const PlanInputs& in, const BenefitLaw& law) {
  return in.birthDate.value_or(BirthDateOfAge(law.currentYear, in.currentAge));
}

BirthDate SpouseBirthDate(const PlanInputs& in, const BenefitLaw& law) {
  return in.spouseBirthDate.value_or(BirthDateOfAge(law.currentYear, in.spouseAge));
}

int RowYear(const PlanInputs& in, const BenefitLaw& law, int age) {
  return TableBirthYear(WorkerBirthDate(in, law)) + age;
}

int WorkerAgeInYearOfDeath(const PlanInputs& in, const BirthDate& birth, int lastAge,
                           const BenefitLaw& law) {
  return DeathMonth(birth, lastAge).Year() - TableBirthYear(WorkerBirthDate(in, law));
}

int LastRowAge(const PlanInputs& in, const BenefitLaw& law) {
  const int workerBirthYear = TableBirthYear(WorkerBirthDate(in, law));
  Month lastAlive = DeathMonth(WorkerBirthDate(in, law), in.lifeExpectancy) - 1;
  if (in.spouseAge > 0)
    lastAlive =
        std::max(lastAlive, DeathMonth(SpouseBirthDate(in, law), in.spouseLifeExpectancy) - 1);
  return lastAlive.Year() - workerBirthYear;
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
  h.cut = in.benefitCut;
  h.survivorStart = in.survivorStart;
  h.worker = PersonOf(WorkerBirthDate(in, law), benefit, in.retirementAge, in.retirementMonths,
                      in.started, in.lifeExpectancy);
  const int birthYear = TableBirthYear(h.worker.birth);
  const AgeSpan ages = ComputedAges(kFirstComputedAge, kLastAgeOfTables);
  AddWages(plan.tables.earnedIncome, birthYear, ages, h.worker);
  if (in.spouseAge > 0) {
    h.spouse = PersonOf(SpouseBirthDate(in, law), in.spouseOwnBenefit, in.spouseRetirementAge,
                        in.spouseRetirementMonths, in.spouseStarted, in.spouseLifeExpectancy);
    AddWages(plan.tables.spouseEarnedIncome, birthYear, ages, *h.spouse);
  }
  return h;
}

}  // namespace velmora
