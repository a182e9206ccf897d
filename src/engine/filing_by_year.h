#pragma once
// How the household files the tax return of a calendar year under current law by month:
// jointly for every year up to and including the year of the first death (IRC
// 6013(a)(2)), single from the year after; with the persons of 65 or over who lived in
// the year, for the older-person amounts of the deduction.

#include <span>

#include "plan/birth_date.h"
#include "plan/month.h"

namespace velmora {

struct FilingPerson {
  Month monthOf65;   // the month of attaining 65
  Month deathMonth;  // the month of death: the person lives in the years up to its year
};

struct YearFiling {
  bool jointly;
  int olderPersons;  // of 65 or over at the end of the year and living in it
};

// A person of the filing: of the older age from the month of attaining it, living up to
// the month of death after the last year of life.
FilingPerson FilingPersonOf(const BirthDate& birth, int lastAge, int olderAge);

// The filing of the year for one person (single) or two (married).
YearFiling FilingOfYear(int year, std::span<const FilingPerson> persons);

}  // namespace velmora
