#include "engine/current_benefit_rules.h"

#include <algorithm>
#include <cstdint>

#include "engine/monthly_amounts.h"
#include "engine/plan_household.h"
#include "engine/stored_number.h"
#include "plan/clock.h"

namespace velmora {
namespace {

Claimant ClaimantOf(const BenefitLaw& law, const HouseholdPerson& person, int benefit,
                    Month start) {
  return {PersonMonthsOf(law, person.birth), Fraction(benefit), start};
}

int16_t WholeAgeOfFullRetirement(const BenefitLaw& law, int birthYear) {
  return ClampedWhole<int16_t>(FirstWholeAgeFrom(ValueForYear(law.fullRetirementAge, birthYear)));
}

}  // namespace

int FirstWholeAgeFrom(int fullRetirementMonths) {
  return (fullRetirementMonths + 11) / 12;
}

void ComputeCurrentBenefitRules(PlanInputs& in, const Household& h) {
  const BenefitLaw& law = *h.law;
  const HouseholdStarts starts = StartsOf(h);
  in.birthYear = ClampedWhole<int16_t>(TableBirthYear(h.worker.birth));
  in.normalRetirementAge = WholeAgeOfFullRetirement(law, in.birthYear);
  // A negative benefit, which the 1994 screens take, is mirrored.
  const Claimant worker = ClaimantOf(law, h.worker, in.monthlyBenefit, starts.option[0]);
  const int64_t paid = Truncated(OwnAmount(law, worker, JanuaryOf(worker.start.Year() + 1)));
  const bool early = worker.start < worker.months.fullRetirement;
  in.earlyReduction = ClampedWhole<int16_t>(early ? paid - in.monthlyBenefit : 0.0);
  in.lateCredit = ClampedWhole<int16_t>(early ? 0.0 : paid - in.monthlyBenefit);
  in.spouseNormalRetirementAge = 0;
  in.spouseEarlyReduction = 0;
  if (!h.spouse) return;
  in.spouseBirthYear = ClampedWhole<int16_t>(TableBirthYear(h.spouse->birth));
  in.spouseNormalRetirementAge = WholeAgeOfFullRetirement(law, in.spouseBirthYear);
  const Claimant spouse = ClaimantOf(law, *h.spouse, h.spouse->benefit, starts.option[1]);
  // The benefit on the worker's record starts when both have started.
  const Month firstPaid = std::max(worker.start, spouse.start);
  if (firstPaid >= spouse.months.fullRetirement) return;
  const Claimant record = ClaimantOf(law, h.worker, h.worker.benefit, worker.start);
  const int64_t spousePaid = Truncated(SpouseAmount(law, spouse, record, firstPaid));
  const Fraction excess = Fraction(h.worker.benefit, 2) - Fraction(h.spouse->benefit);
  const int64_t unreduced = std::max<int64_t>(Truncated(excess), 0);
  in.spouseEarlyReduction = ClampedWhole<int16_t>(static_cast<double>(spousePaid - unreduced));
}

void ComputeCurrentBenefitRules(Plan& plan, const BenefitLaw& law) {
  ComputeCurrentBenefitRules(plan.inputs, HouseholdOf(plan, law, ClockOfRun()));
}

}  // namespace velmora
