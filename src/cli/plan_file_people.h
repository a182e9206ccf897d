#pragma once
// The people of a plan file, read once its rules are known: each person's current age,
// which a date of birth (the plan's own or an earnings record's) gives or must agree with,
// and under current law the start of a benefit already received.

#include <nlohmann/json.hpp>
#include <string>

#include "cli/record_birth.h"
#include "plan/plan.h"

namespace velmora {

// Sets currentAge, spouseAge, birthDate, spouseBirthDate, started and spouseStarted from
// the document and the records' dates of birth, or throws the PlanRefusal that names the
// field; rulesSource says where rules of 1994 came from, which take none of the fields of
// current law.
void ReadPeople(Plan& plan, const nlohmann::json& document, const RecordBirths& births,
                const std::string& rulesSource);

}  // namespace velmora
