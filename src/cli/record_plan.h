#pragma once
// A plan whose monthly benefit comes from the worker's earnings record.

#include <string>
#include <variant>

#include "engine/record_benefit.h"
#include "plan/earnings_record.h"
#include "plan/plan.h"

namespace velmora {

// Works out the benefit from the record under the plan's rule set and puts it in the
// plan (monthlyBenefit, recordBenefit, and the futureEarnings it assumed); the working,
// or the message that says why the record cannot be used, naming the file (name).
std::variant<RecordBenefit, std::string> ApplyEarningsRecord(Plan& plan,
                                                             const EarningsRecord& record,
                                                             const std::string& name);

}  // namespace velmora
