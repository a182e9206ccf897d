#pragma once
// Households for the tests of the rows by month: today January 2027 under the 2027 rules
// with every rate 0, people made from a date of birth as a plan writes it, and the row of
// a year.

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/household_rows.h"

namespace velmora {

constexpr Month kToday = MonthOf(2027, 1);

inline BirthDate Born(const char* text) {
  return std::get<BirthDate>(ParseBirthDate(text));
}

inline HouseholdPerson Person(const char* birth, int benefit, int startYears, int startMonths,
                              int lastAge) {
  HouseholdPerson person;
  person.birth = Born(birth);
  person.benefit = benefit;
  person.startYears = startYears;
  person.startMonths = startMonths;
  person.lastAge = lastAge;
  return person;
}

inline Household Single(const HouseholdPerson& worker) {
  Household household;
  household.today = kToday;
  household.law = &BenefitLawOf2027();
  household.worker = worker;
  return household;
}

inline Household Couple(const HouseholdPerson& worker, const HouseholdPerson& spouse) {
  Household household = Single(worker);
  household.spouse = spouse;
  return household;
}

// The same household with the worker and the spouse entered the other way round.
inline Household Swapped(const Household& household) {
  Household swapped = household;
  swapped.worker = *household.spouse;
  swapped.spouse = household.worker;
  return swapped;
}

// The row of a calendar year; the test stops when there is none.
inline const HouseholdRow& RowOf(const std::vector<HouseholdRow>& rows, int year) {
  for (const HouseholdRow& row : rows)
    if (row.year == year) return row;
  ADD_FAILURE() << "no row for " << year;
  static const HouseholdRow kNone{};
  return kNone;
}

}  // namespace velmora
