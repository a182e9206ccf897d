#include "engine/person_months.h"

#include <algorithm>

namespace velmora {

PersonMonths PersonMonthsOf(const BenefitLaw& law, const BirthDate& birth) {
  const int birthYear = TableBirthYear(birth);
  const int fullAge = ValueForYear(law.fullRetirementAge, birthYear);
  const int survivorFullAge = ValueForYear(law.survivorFullRetirementAge, birthYear);
  return {.firstOwn = FirstMonthThroughout(birth, law.firstClaimAge),
          .fullRetirement = MonthOfAttaining(birth, fullAge),
          .lastCredit = MonthOfAttaining(birth, 12 * law.lastCreditAge),
          .firstSurvivor = MonthOfAttaining(birth, 12 * law.survivorFirstAge),
          .survivorFullRetirement = MonthOfAttaining(birth, survivorFullAge),
          .survivorReductionMonths = survivorFullAge - 12 * law.survivorFirstAge,
          .creditPercentAMonth = ValueForYear(law.creditPercentAMonth, birthYear)};
}

Month StartMonth(const BirthDate& birth, const PersonMonths& months, int ageInMonths, Month today) {
  const Month attained = MonthOfAttaining(birth, ageInMonths);
  return std::max(std::clamp(attained, months.firstOwn, months.lastCredit), today);
}

Month DeathMonth(const BirthDate& birth, int lastAge) {
  return MonthOfAttaining(birth, 12 * (lastAge + 1));
}

}  // namespace velmora
