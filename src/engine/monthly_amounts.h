#pragma once
// The monthly amounts of current law for one month, each worked out exactly and paid, as
// SSA pays it, as the whole dollar below: own, spouse and survivor benefits, each part on
// its own. Amounts are in the dollars of the benefits at full retirement age they are
// built on. Exact fractions, because a truncation to the dollar turns the least error
// below a whole amount into a dollar less: 70 % of $1,000 must be paid as $700.

#include <cstdint>

#include "engine/person_months.h"
#include "plan/benefit_law.h"
#include "plan/fraction.h"
#include "plan/month.h"

namespace velmora {

// A person as the amounts see them: the months of their life, their own benefit at full
// retirement age and the month it starts (for the record of one who dies first, the
// month it would have started).
struct Claimant {
  PersonMonths months;
  Fraction benefit;
  Month start;
};

// The whole dollars paid for an exact amount.
inline int64_t Paid(Fraction amount) {
  return Truncated(amount);
}

// The amount less so many 3600ths of it for each month early, those of the first months
// and those of the months beyond.
Fraction ReducedAmount(const ReductionSchedule& schedule, Fraction amount, int monthsEarly);

// The months of delayed credit in effect in `month` for a start at or after full
// retirement age (20 CFR 404.313(c), POMS RS 00615.690): the credits of the months before
// the year of the start count from the start, those of its year only from the next
// January, all of them at once for a start at the last credit age; none after it.
int CreditMonthsInEffect(const Claimant& person, Month month);

// The person's own benefit in `month`, from the start on: reduced for each month of the
// start before full retirement age, or raised by the credits in effect.
Fraction OwnAmount(const BenefitLaw& law, const Claimant& person, Month month);

// The benefit the person is paid on the other's record in `month`: the excess of half the
// other's benefit at full retirement age over the person's own, paid once both have
// started (deemed filing), reduced for each month before the person's full retirement age
// at the month it is first paid, less the person's own credits in effect (POMS RS
// 00615.694); never below 0, and 0 before both have started.
Fraction SpouseAmount(const BenefitLaw& law, const Claimant& person, const Claimant& other,
                      Month month);

// The first month of the survivor benefit paid as soon as it can be: the month of the
// death, or of the survivor's first survivor age when later.
Month FirstSurvivorMonth(const PersonMonths& survivor, Month death);

// The deceased's benefit the survivor benefit is built on (POMS RS 00615.706, the deemed
// PIA): the benefit at full retirement age with the credits earned up to the start, the
// death or the last credit age, whichever comes first, the credits kept to the dime.
Fraction DeemedBenefit(const Claimant& deceased, Month death);

// The share of the deceased's benefit left after the survivor's age reduction, for a
// survivor benefit first paid in `paidFrom` (POMS RS 00615.301): all of it at or past the
// survivor's full retirement age, less in equal steps of months to the whole reduction at
// the first survivor age.
Fraction SurvivorShare(const BenefitLaw& law, const PersonMonths& survivor, Month paidFrom);

// The survivor benefit, first paid in `paidFrom`: the deemed benefit by the survivor's
// share, held to the widow(er)'s limit when the deceased started before full retirement
// age. A start in the month of the death or later was never paid and is no start.
Fraction SurvivorAmount(const BenefitLaw& law, const Claimant& deceased, Month death,
                        const PersonMonths& survivor, Month paidFrom);

// The widow(er)'s limit on an age-reduced survivor amount (POMS RS 00615.320): no more
// than the larger of the deceased's own reduced amount, before truncation, and the law's
// share of the deemed benefit.
Fraction WidowsLimit(const BenefitLaw& law, Fraction reducedAmount, Fraction deemedBenefit,
                     Fraction deceasedOwnAmount);

// What a survivor with an own benefit is paid: the larger of the two, each truncated as
// paid, never both.
int64_t PaidToSurvivor(Fraction survivorAmount, Fraction ownAmount);

}  // namespace velmora
