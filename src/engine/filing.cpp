#include "engine/filing.h"

#include <array>
#include <span>

#include "engine/calculation.h"
#include "engine/filing_by_year.h"
#include "engine/plan_household.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

// Current law by calendar year: jointly up to and including the year of the first death,
// single from the year after, each person of the older age counted in the years lived in.
Filing FilingByYear(const TaxLaw& law, const PlanInputs& in, int age) {
  const BenefitLaw& benefitLaw = *RuleSetDataOf(in.rules).currentBenefitLaw;
  const BirthDate worker = WorkerBirthDate(in, benefitLaw);
  // Worked out for every year of every run: no list on the heap.
  std::array<FilingPerson, 2> persons{FilingPersonOf(worker, in.lifeExpectancy, law.olderAge)};
  const size_t count = in.spouseAge > 0 ? 2 : 1;
  if (count == 2)
    persons[1] =
        FilingPersonOf(SpouseBirthDate(in, benefitLaw), in.spouseLifeExpectancy, law.olderAge);
  const YearFiling filing =
      FilingOfYear(TableBirthYear(worker) + age, std::span(persons.data(), count));
  if (filing.jointly) return {&law.joint, 2, filing.olderPersons};
  return {&law.single, 1, filing.olderPersons};
}

}  // namespace

int LastTaxedAge(const TaxLaw& law, const PlanInputs& in) {
  return law.singleAfterDeath ? LastTableAge(in) : in.lifeExpectancy;
}

bool IsSurvivorAge(const TaxLaw& law, const PlanInputs& in, int age) {
  return law.singleAfterDeath && age > in.lifeExpectancy && age <= LastTaxedAge(law, in);
}

Filing FilingAt(const TaxLaw& law, const PlanInputs& in, int age) {
  if (law.singleAfterDeath) return FilingByYear(law, in, age);
  const bool married = in.spouseAge > 0;
  const int olderPersons =
      (age >= law.olderAge ? 1 : 0) + (married && age - in.ageDifference >= law.olderAge ? 1 : 0);
  if (married) return {&law.joint, 2, olderPersons};
  return {&law.single, 1, olderPersons};
}

}  // namespace velmora
