#pragma once
// How the household files the tax return of a calendar year under current law by month:
// jointly for every year up to and including the year of the first death (IRC
// 6013(a)(2)), single from the year after; with the persons of 65 or over who lived in
// the year, for the older-person amounts of the deduction. Months are counted as
// year * 12 + (month - 1).

#include <span>

namespace velmora {

struct FilingPerson {
  int monthOf65;   // the month of attaining 65
  int deathMonth;  // the month of death: the person lives in the years up to its year
};

struct YearFiling {
  bool jointly;
  int olderPersons;  // of 65 or over at the end of the year and living in it
};

// The filing of the year for one person (single) or two (married).
YearFiling FilingOfYear(int year, std::span<const FilingPerson> persons);

}  // namespace velmora
