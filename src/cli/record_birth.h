#pragma once
// The date of birth that a statement file gives, which sets the worker's current age: the
// age reached in the rule set's year.

#include <optional>
#include <string>

#include "plan/earnings_record.h"
#include "plan/plan.h"

namespace velmora {

struct RecordBirth {
  BirthDate date;
  std::string source;  // the record's file, as messages name it
};

// Sets currentAge from the date of birth under the plan's rule set, or says why it cannot:
// the plan gives another currentAge (planGivesAge), or the age lies outside those the
// age screen keeps.
std::optional<std::string> TakeAgeFromBirth(PlanInputs& in, const RecordBirth& birth,
                                            bool planGivesAge);

}  // namespace velmora
