#pragma once
// Whose earnings record a run reads: the worker's (--earnings) or the spouse's
// (--spouse-earnings), and the plan fields that belong to each person.

#include <cstdint>
#include <optional>
#include <string>

#include "plan/input_limits.h"
#include "plan/plan.h"

namespace velmora {

enum class Person { kWorker, kSpouse };

struct PersonFields {
  int16_t PlanInputs::*age;
  std::optional<BirthDate> PlanInputs::*birth;
  std::optional<Month> PlanInputs::*started;
  // The plan fields, as messages name them.
  std::string ageName;
  std::string birthName;
  std::string startedName;
  std::string retirementMonthsName;
  std::string lifeExpectancyName;
  InputLimit ageLimit;  // under the rules of 1994
  InputLimit ageNotStarted;
  InputLimit ageStarted;
  std::string ages;  // what the limits are for: "current ages"
  std::string who;   // "the worker"
};

const PersonFields& FieldsOf(Person person);

// The ages the plan may give the person: the 1994 ones, or under current law those of one
// who has not started or of one who already receives a benefit.
const InputLimit& AgeLimitOf(const PlanInputs& in, Person person);

// What allows an older age under current law, said after the range: " (to 99 for one
// who already receives a benefit, with started)"; empty where nothing does.
std::string AgeLimitNote(const PlanInputs& in, Person person);

// The range of those ages in words, with that note: "from 19 to 70 (to 99 ...)".
std::string AgeRangeText(const PlanInputs& in, Person person);

}  // namespace velmora
