#include "engine/counted_wages.h"

#include "engine/plan_household.h"

namespace velmora {

void CountWages(Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const BenefitLaw* law = RuleSetDataOf(in.rules).currentBenefitLaw;
  if (!law) {
    t.wages = t.earnedIncome;
    return;
  }
  const int workerLast =
      WorkerAgeInYearOfDeath(in, WorkerBirthDate(in, *law), in.lifeExpectancy, *law);
  const int spouseLast = in.spouseAge > 0 ? WorkerAgeInYearOfDeath(in, SpouseBirthDate(in, *law),
                                                                   in.spouseLifeExpectancy, *law)
                                          : 0;
  for (int age = 0; age < kAgeTableSize; ++age) {
    const double earned = age <= workerLast ? t.earnedIncome[age] : 0.0;
    const double spouseEarned = age <= spouseLast ? t.spouseEarnedIncome[age] : 0.0;
    t.wages[age] = static_cast<float>(earned + spouseEarned);
  }
}

}  // namespace velmora
