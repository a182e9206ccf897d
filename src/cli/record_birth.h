#pragma once
// The date of birth that sets the current age of a person: the plan's own (birthDate,
// spouseBirthDate) or the one a statement file gives. The age is the one attained in the
// rule set's year. An age is attained on the day before the birthday, so one born on
// 1 January 1960 attains 68 on 31 December 2027 and is counted as 68 in 2027, as born in
// 1959 (the year the tables of the law take).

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

// A date of birth with the words that name it in messages.
struct PersonBirth {
  BirthDate date;
  std::string named;   // "birthDate 1964-03-10", "the date of birth 1964-03-10 in s.xml"
  std::string change;  // what else agrees than another age: "birthDate", "leave it out"
};

PersonBirth PlanBirth(const BirthDate& date, Person person);
PersonBirth RecordedBirth(const RecordBirth& birth);

// The age attained in the year: year less the year the tables take as the year of birth.
int AgeAttainedIn(int year, const BirthDate& birth);

// Sets the person's date of birth and the age it gives (currentAge or spouseAge) under the
// plan's rule set, or says why it cannot: the plan gives another age (givenAge), or the
// age lies outside those the plan may give the person. A spouse new to the plan gets the
// spouse's latest retirement age and life expectancy, as on the age screen.
std::optional<std::string> TakeBirth(PlanInputs& in, Person person, const PersonBirth& birth,
                                     std::optional<int> givenAge);

}  // namespace velmora
