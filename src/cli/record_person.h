#pragma once
// Whose earnings record a run reads: the worker's (--earnings) or the spouse's
// (--spouse-earnings), and the plan fields that each record fills.

#include <cstdint>
#include <string>

#include "plan/input_limits.h"
#include "plan/plan.h"

namespace velmora {

enum class Person { kWorker, kSpouse };

struct PersonFields {
  int16_t PlanInputs::*age;
  std::string ageName;  // the plan field, as messages name it
  InputLimit ageLimit;
  std::string ages;  // what the limit is for: "current ages"
};

const PersonFields& FieldsOf(Person person);

}  // namespace velmora
