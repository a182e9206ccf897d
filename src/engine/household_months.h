#pragma once
// What each person of a household is paid a month under current law, in today's dollars,
// as the summary and the report tell it: at each case's starts, while both live, and what
// the survivor is paid after the first death. Each part is paid as the whole dollar below
// its exact amount; a benefit cut is not applied.

#include <array>
#include <cstdint>

#include "engine/household_rows.h"

namespace velmora {

// A person's own benefit and the benefit on the other's record in the first month in
// which both are paid in full: once both have started, and for a start after full
// retirement age from the January after it, when every credit of the start is in effect.
struct PersonMonth {
  Month start;
  Month paidFrom;
  int64_t own = 0;
  int64_t spouse = 0;
};

struct CaseMonths {
  std::array<PersonMonth, kPersons> persons{};  // the worker first
  // What each person is paid in the first month of the survivor benefit, should the
  // other die first, in the month of the household's first death: the larger of the
  // survivor benefit and the own benefit started by then. The person is taken to live
  // on, whatever the plan's lives say.
  std::array<int64_t, kPersons> survivors{};
};

struct HouseholdMonths {
  CaseMonths base;
  CaseMonths option;
  Month firstDeath;  // the earlier of the two months of death; the worker's alone
  int persons = 1;
};

HouseholdMonths HouseholdMonthsOf(const Household& household);

}  // namespace velmora
