#include "engine/monthly_earnings_test.h"

#include <algorithm>

#include "plan/benefit_law.h"

namespace velmora {
namespace {

int PersonOf(int slot) {
  return slot / kPartsPerPerson;
}

Part PartOf(int slot) {
  return static_cast<Part>(slot % kPartsPerPerson);
}

// The wages of a person are charged against the person's own parts and against the
// spouse part the other is paid on that person's record.
bool ChargedTo(int wagesOf, int slot) {
  return PersonOf(slot) == wagesOf || PartOf(slot) == Part::kSpouse;
}

// The record holder's wages are charged first: the one on whose record the other is paid
// a spouse benefit in the year, else person 0. (Both spouse parts at once would need each
// own benefit to be under half the other's.)
int FirstTested(const YearAmounts& paid) {
  for (const MonthAmounts& month : paid)
    if (month[PartSlot(0, Part::kSpouse)] > 0) return 1;
  return 0;
}

// Withholds whole months from the first month with something to charge until the amount
// is covered, up to the month before the earner's FRA month. In each month the earner's
// own parts come first, then the spouse part on the earner's record, so that the last
// month's share falls alike whichever person is entered first.
void Withhold(TestedYear& tested, const YearAmounts& paid, int year, Month firstMonth, int wagesOf,
              Month fraMonth, double amount) {
  for (int m = 0; m < 12 && amount > 0; ++m) {
    if (MonthOf(year, m + 1) < firstMonth) continue;
    if (MonthOf(year, m + 1) >= fraMonth) break;
    for (int i = 0; i < kHouseholdParts; ++i) {
      const int slot = (PartSlot(wagesOf, Part::kOwn) + i) % kHouseholdParts;
      if (!ChargedTo(wagesOf, slot) || tested.touched[m][slot] || !(paid[m][slot] > 0)) continue;
      const double taken = std::min(paid[m][slot], amount);
      tested.touched[m][slot] = true;
      tested.withheld[m][slot] = taken;
      amount -= taken;
    }
  }
}

void CountMonthsWithheld(TestedYear& tested, int year,
                         const std::array<TestedPerson, kPersons>& persons) {
  for (int m = 0; m < 12; ++m)
    for (int slot = 0; slot < kHouseholdParts; ++slot)
      if (tested.touched[m][slot] && PartOf(slot) != Part::kSurvivor &&
          MonthOf(year, m + 1) < persons[PersonOf(slot)].fraMonth)
        ++tested.monthsWithheld[slot];
}

}  // namespace

std::optional<ExemptAmounts> ExemptAmountsOf(int lawYear) {
  const std::optional<int32_t> before = EarningsTestExemptAmounts().At(lawYear);
  const std::optional<int32_t> inFraYear = FraYearExemptAmounts().At(lawYear);
  if (!before || !inFraYear) return std::nullopt;
  return ExemptAmounts{static_cast<double>(*before), static_cast<double>(*inFraYear)};
}

double YearlyWithheld(double wages, int year, Month fraMonth, const ExemptAmounts& exempt) {
  const int fraYear = fraMonth.Year();
  if (year < fraYear) return std::max(0.0, (wages - exempt.beforeFraYear) / 2);
  if (year > fraYear) return 0;
  const int monthsBeforeFra = fraMonth.Number() - 1;
  return std::max(0.0, (wages * monthsBeforeFra / 12 - exempt.inFraYear) / 3);
}

TestedYear TestYear(int year, Month firstMonth, const YearAmounts& paid,
                    const std::array<TestedPerson, kPersons>& persons, const ExemptAmounts& exempt,
                    const DollarRates& rates) {
  TestedYear tested;
  std::array<double, kPersons> withheld{};
  for (int person = 0; person < kPersons; ++person) {
    const TestedPerson& p = persons[person];
    withheld[person] = YearlyWithheld(p.wages, year, p.fraMonth, exempt);
  }
  if (withheld[0] == 0 && withheld[1] == 0) return tested;  // no wages above the exempt amounts
  const double priceRise = PriceRise(rates, year);
  const int first = FirstTested(paid);
  for (const int person : {first, 1 - first})
    Withhold(tested, paid, year, firstMonth, person, persons[person].fraMonth,
             withheld[person] * priceRise);
  CountMonthsWithheld(tested, year, persons);
  return tested;
}

int RecomputedReductionMonths(Month startMonth, Month fraMonth, int monthsWithheld) {
  return std::max(0, fraMonth - startMonth - monthsWithheld);
}

}  // namespace velmora
