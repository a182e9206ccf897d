#include "engine/monthly_amounts.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kPer3600 = 3600;

// The share of a benefit that so many months of a rate in percent a month add.
Fraction ShareFor(Fraction percentAMonth, int months) {
  return percentAMonth * Fraction(months, 100);
}

}  // namespace

Fraction ReducedAmount(const ReductionSchedule& schedule, Fraction amount, int monthsEarly) {
  const int first = std::min(monthsEarly, schedule.firstMonths);
  const int later = std::max(monthsEarly - schedule.firstMonths, 0);
  const int reduction = schedule.firstPer3600 * first + schedule.laterPer3600 * later;
  return amount * Fraction(kPer3600 - reduction, kPer3600);
}

int CreditMonthsInEffect(const Claimant& person, Month month) {
  const PersonMonths& p = person.months;
  const int all = std::max(std::min(person.start, p.lastCredit) - p.fullRetirement, 0);
  if (person.start >= p.lastCredit || month >= JanuaryOf(person.start.Year() + 1)) return all;
  return std::max(std::min(person.start, JanuaryOf(person.start.Year())) - p.fullRetirement, 0);
}

Fraction OwnAmount(const BenefitLaw& law, const Claimant& person, Month month) {
  const int monthsEarly = person.months.fullRetirement - person.start;
  if (monthsEarly > 0) return ReducedAmount(law.ownReduction, person.benefit, monthsEarly);
  const int credits = CreditMonthsInEffect(person, month);
  return person.benefit * (1 + ShareFor(person.months.creditPercentAMonth, credits));
}

Fraction SpouseAmount(const BenefitLaw& law, const Claimant& person, const Claimant& other,
                      Month month) {
  const Month paidFrom = std::max(person.start, other.start);
  if (month < paidFrom) return 0;
  const Fraction excess = std::max(other.benefit * Fraction(1, 2) - person.benefit, Fraction(0));
  if (excess == 0) return 0;
  const int monthsEarly = std::max(person.months.fullRetirement - paidFrom, 0);
  const Fraction reduced = ReducedAmount(law.spouseReduction, excess, monthsEarly);
  const Fraction credits = std::max(OwnAmount(law, person, month) - person.benefit, Fraction(0));
  return std::max(reduced - credits, Fraction(0));
}

Month FirstSurvivorMonth(const PersonMonths& survivor, Month death) {
  return std::max(death, survivor.firstSurvivor);
}

Fraction DeemedBenefit(const Claimant& deceased, Month death) {
  const PersonMonths& p = deceased.months;
  const Month creditEnd = std::min({deceased.start, death, p.lastCredit});
  const int months = std::max(creditEnd - p.fullRetirement, 0);
  const Fraction credit = deceased.benefit * ShareFor(p.creditPercentAMonth, months);
  return deceased.benefit + TruncatedToParts(credit, 10);
}

Fraction SurvivorShare(const BenefitLaw& law, const PersonMonths& survivor, Month paidFrom) {
  const int monthsEarly =
      std::clamp(survivor.survivorFullRetirement - paidFrom, 0, survivor.survivorReductionMonths);
  return 1 - law.survivorReductionShareAtFirstAge *
                 Fraction(monthsEarly, survivor.survivorReductionMonths);
}

Fraction SurvivorAmount(const BenefitLaw& law, const Claimant& deceased, Month death,
                        const PersonMonths& survivor, Month paidFrom) {
  const Fraction deemed = DeemedBenefit(deceased, death);
  const Fraction reduced = deemed * SurvivorShare(law, survivor, paidFrom);
  const bool startedEarly =
      deceased.start < death && deceased.start < deceased.months.fullRetirement;
  if (!startedEarly) return reduced;
  return WidowsLimit(law, reduced, deemed, OwnAmount(law, deceased, death));
}

Fraction WidowsLimit(const BenefitLaw& law, Fraction reducedAmount, Fraction deemedBenefit,
                     Fraction deceasedOwnAmount) {
  return std::min(reducedAmount,
                  std::max(deceasedOwnAmount, law.survivorLimitShare * deemedBenefit));
}

int64_t PaidToSurvivor(Fraction survivorAmount, Fraction ownAmount) {
  return std::max(Paid(survivorAmount), Paid(ownAmount));
}

}  // namespace velmora
