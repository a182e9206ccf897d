#pragma once
// The date of birth that a statement file gives, which sets the current age of the one
// whose record it is: the age attained in the rule set's year. An age is attained on the
// day before the birthday, so one born on 1 January 1960 attains 68 on 31 December 2027
// and is counted as 68 in 2027, as born in 1959 (the year the tables of the law take).

#include <optional>
#include <string>
#include <vector>

#include "cli/record_person.h"
#include "plan/earnings_record.h"
#include "plan/plan.h"

namespace velmora {

struct RecordBirth {
  BirthDate date;
  std::string source;  // the record's file, as messages name it
  Person person = Person::kWorker;
};

// The dates of birth of a run's records, the worker's first.
using RecordBirths = std::vector<RecordBirth>;

// The age attained in the year: year less the year the tables take as the year of birth.
int AgeAttainedIn(int year, const BirthDate& birth);

// Sets the person's age (currentAge or spouseAge) from the date of birth under the plan's
// rule set, or says why it cannot: the plan gives another age (planGivesAge), or the age
// lies outside those the age screen keeps. A spouse new to the plan gets the spouse's
// latest retirement age and life expectancy, as on the age screen.
std::optional<std::string> TakeAgeFromBirth(PlanInputs& in, const RecordBirth& birth,
                                            bool planGivesAge);

}  // namespace velmora
