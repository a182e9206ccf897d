#include "engine/filing_by_year.h"

namespace velmora {
namespace {

int YearOf(int month) {
  return month / 12;
}

bool LivesIn(const FilingPerson& person, int year) {
  return year <= YearOf(person.deathMonth);
}

}  // namespace

YearFiling FilingOfYear(int year, std::span<const FilingPerson> persons) {
  YearFiling filing{persons.size() == 2, 0};
  for (const FilingPerson& person : persons) {
    if (!LivesIn(person, year)) filing.jointly = false;
    if (LivesIn(person, year) && YearOf(person.monthOf65) <= year) ++filing.olderPersons;
  }
  return filing;
}

}  // namespace velmora
