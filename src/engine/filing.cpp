#include "engine/filing.h"

#include <span>

#include "engine/calculation.h"
#include "engine/filing_by_year.h"
#include "engine/plan_household.h"
#include "plan/rule_set.h"

namespace velmora {

int LastTaxedAge(const TaxLaw& law, const PlanInputs& in) {
  return law.singleAfterDeath ? LastTableAge(in) : in.lifeExpectancy;
}

bool IsSurvivorAge(const TaxLaw& law, const PlanInputs& in, int age) {
  return law.singleAfterDeath && age > in.lifeExpectancy && age <= LastTaxedAge(law, in);
}

// Current law by calendar year: jointly up to and including the year of the first death,
// single from the year after, each person of the older age counted in the years lived in.
Filings::Filings(const TaxLaw& law, const PlanInputs& in) : law_(&law), in_(&in) {
  if (!law.singleAfterDeath) return;
  const BenefitLaw& benefitLaw = *RuleSetDataOf(in.rules).currentBenefitLaw;
  const BirthDate worker = WorkerBirthDate(in, benefitLaw);
  workerBirthYear_ = TableBirthYear(worker);
  persons_[0] = FilingPersonOf(worker, in.lifeExpectancy, law.olderAge);
  if (in.spouseAge > 0) {
    persons_[1] =
        FilingPersonOf(SpouseBirthDate(in, benefitLaw), in.spouseLifeExpectancy, law.olderAge);
    count_ = 2;
  }
}

Filing Filings::At(int age) const {
  const TaxLaw& law = *law_;
  if (law.singleAfterDeath) {
    const YearFiling filing =
        FilingOfYear(workerBirthYear_ + age, std::span(persons_.data(), count_));
    if (filing.jointly) return {&law.joint, 2, filing.olderPersons};
    return {&law.single, 1, filing.olderPersons};
  }
  const bool married = in_->spouseAge > 0;
  const int olderPersons =
      (age >= law.olderAge ? 1 : 0) + (married && age - in_->ageDifference >= law.olderAge ? 1 : 0);
  if (married) return {&law.joint, 2, olderPersons};
  return {&law.single, 1, olderPersons};
}

}  // namespace velmora
