#pragma once
// A plan kept in a file: the inputs of the four input screens in JSON, under the names of
// the planning record. Every value must be one that the input screens could have
// stored; a file that breaks any rule is refused whole.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cli/record_birth.h"
#include "cli/rule_set_name.h"
#include "plan/plan.h"

namespace velmora {

// The start-up plan with the file's inputs in place, or the message that names the file,
// the field and the rule it breaks (with line and column for broken JSON). The path "-"
// reads standard input. The rules of the command line take the place of the file's
// "rules"; those of the environment hold where the file has none. Under current law the
// date of birth of an earnings record (births, the worker's before the spouse's) is the
// person's birthDate or spouseBirthDate, and a date of birth, the file's or a record's,
// gives currentAge or spouseAge, which the file may give only in agreement with it.
std::variant<Plan, std::string> LoadPlanFile(const std::string& path, RulesChoice rules = {},
                                             const RecordBirths& births = {});

// The same for text already read; name stands for the file in messages.
std::variant<Plan, std::string> ReadPlanText(std::string_view text, const std::string& name,
                                             RulesChoice rules = {},
                                             const RecordBirths& births = {});

// The most futureEarnings a plan file may give under the plan's rules: the taxable maximum
// of the rules' year, the most a year can count.
int32_t HighestFutureEarnings(const PlanInputs& in);

}  // namespace velmora
