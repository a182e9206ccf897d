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

// What an own benefit started before full retirement age is paid less than the benefit
// at that age, a negative number of dollars; 0 for a later start.
int64_t OwnReduction(const BenefitLaw& law, const Claimant& person) {
  if (person.start >= person.months.fullRetirement) return 0;
  return Truncated(OwnAmount(law, person, person.start)) - Truncated(person.benefit);
}

// What the benefit on the other's record is paid less than the unreduced excess of half
// the other's benefit over the person's own, in the month it is first paid: once both
// have started.
int64_t SpouseReduction(const BenefitLaw& law, const Claimant& person, const Claimant& other) {
  const Month firstPaid = std::max(person.start, other.start);
  if (firstPaid >= person.months.fullRetirement) return 0;
  const int64_t paid = Truncated(SpouseAmount(law, person, other, firstPaid));
  const Fraction excess = other.benefit * Fraction(1, 2) - person.benefit;
  return paid - std::max<int64_t>(Truncated(excess), 0);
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
  const Claimant record = ClaimantOf(law, h.worker, h.worker.benefit, worker.start);
  // The spouse's whole reduction: the own benefit's and the spouse benefit's.
  in.spouseEarlyReduction = ClampedWhole<int16_t>(
      static_cast<double>(OwnReduction(law, spouse) + SpouseReduction(law, spouse, record)));
}

void ComputeCurrentBenefitRules(Plan& plan, const BenefitLaw& law) {
  ComputeCurrentBenefitRules(plan.inputs, HouseholdOf(plan, law, ClockOfRun()));
}

}  // namespace velmora
