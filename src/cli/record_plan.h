#pragma once
// A plan whose benefit comes from an earnings record: the worker's monthly benefit, or the
// spouse's own benefit.

#include <string>
#include <variant>

#include "cli/record_person.h"
#include "engine/record_benefit.h"
#include "plan/earnings_record.h"
#include "plan/plan.h"

namespace velmora {

// Works out the benefit from the person's record under the plan's rule set and puts it in
// the plan: for the worker monthlyBenefit, recordBenefit and the futureEarnings it assumed,
// for the spouse spouseOwnBenefit. The working, or the message that says why the record
// cannot be used, naming the file (name).
std::variant<RecordBenefit, std::string> ApplyEarningsRecord(Plan& plan,
                                                             const EarningsRecord& record,
                                                             const std::string& name,
                                                             Person person = Person::kWorker);

// The benefit as the plan holds it: whole dollars up to the plan's highest.
int16_t ShownBenefit(const RecordBenefit& benefit);

}  // namespace velmora
