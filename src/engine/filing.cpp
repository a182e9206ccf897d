#include "engine/filing.h"

#include "engine/calculation.h"

namespace velmora {

int LastTaxedAge(const TaxLaw& law, const PlanInputs& in) {
  return law.singleAfterDeath ? LastTableAge(in) : in.lifeExpectancy;
}

bool IsSurvivorAge(const TaxLaw& law, const PlanInputs& in, int age) {
  return law.singleAfterDeath && age > in.lifeExpectancy && age <= LastTaxedAge(law, in);
}

Filing FilingAt(const TaxLaw& law, const PlanInputs& in, int age) {
  const int spouseAgeThen = age - in.ageDifference;
  const bool married = in.spouseAge > 0;
  const bool workerFiles = !law.singleAfterDeath || age <= in.lifeExpectancy;
  const bool spouseFiles =
      married && (!law.singleAfterDeath || spouseAgeThen <= in.spouseLifeExpectancy);
  const int olderPersons = (workerFiles && age >= law.olderAge ? 1 : 0) +
                           (spouseFiles && spouseAgeThen >= law.olderAge ? 1 : 0);
  if (workerFiles && spouseFiles) return {&law.joint, 2, olderPersons};
  return {&law.single, 1, olderPersons};
}

}  // namespace velmora
