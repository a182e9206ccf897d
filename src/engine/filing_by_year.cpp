#include "engine/filing_by_year.h"

#include "engine/person_months.h"

namespace velmora {
namespace {

bool LivesIn(const FilingPerson& person, int year) {
  return year <= person.deathMonth.Year();
}

}  // namespace

FilingPerson FilingPersonOf(const BirthDate& birth, int lastAge, int olderAge) {
  return {MonthOfAttaining(birth, 12 * olderAge), DeathMonth(birth, lastAge)};
}

YearFiling FilingOfYear(int year, std::span<const FilingPerson> persons) {
  YearFiling filing{persons.size() == 2, 0};
  for (const FilingPerson& person : persons) {
    if (!LivesIn(person, year)) filing.jointly = false;
    if (LivesIn(person, year) && person.monthOf65.Year() <= year) ++filing.olderPersons;
  }
  return filing;
}

}  // namespace velmora
