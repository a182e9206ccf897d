#pragma once
// The months of a person's life that the monthly amounts of current law read, worked out
// once from the date of birth and the law of the birth year of the tables.

#include "plan/benefit_law.h"
#include "plan/birth_date.h"
#include "plan/fraction.h"
#include "plan/month.h"

namespace velmora {

struct PersonMonths {
  Month firstOwn;        // the first month of the first claim age throughout
  Month fullRetirement;  // of own and spouse benefits
  Month lastCredit;      // of attaining the last credit age: no credit after it
  Month firstSurvivor;   // of attaining the first survivor age, with no "throughout"
  Month survivorFullRetirement;
  // From the first survivor age to the survivor's full retirement age, over which the
  // survivor reduction runs to its whole share.
  int survivorReductionMonths;
  Fraction creditPercentAMonth;
};

PersonMonths PersonMonthsOf(const BenefitLaw& law, const BirthDate& birth);

// The month a start at an age in years and months means: the month of attaining it, no
// earlier than the first month of eligibility nor later than the month of attaining the
// last credit age, then today's month when that is past.
Month StartMonth(const BirthDate& birth, const PersonMonths& months, int ageInMonths, Month today);

// The month of death of one whose last year of life is the given age: the month of
// attaining the age after it. Benefits are paid for the months before it.
Month DeathMonth(const BirthDate& birth, int lastAge);

}  // namespace velmora
