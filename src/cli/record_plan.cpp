#include "cli/record_plan.h"

#include <algorithm>

#include "cli/earnings_file.h"
#include "engine/calculation.h"
#include "ui/quoted_text.h"

namespace velmora {
namespace {

constexpr int16_t kHighestBenefit = 9999;

// The full retirement age the rule set gives the worker, in months; the rule set's own
// steps work it out.
int FullRetirementMonths(const Plan& plan) {
  Plan worked = plan;
  RunCalculation(worked);
  return worked.inputs.normalRetirementAge * 12;
}

RecordAssumptions AssumptionsOf(const Plan& plan) {
  RecordAssumptions assumed;
  assumed.birthYear = plan.inputs.currentYear - plan.inputs.currentAge;
  assumed.ruleYear = plan.inputs.currentYear;
  assumed.fullRetirementMonths = FullRetirementMonths(plan);
  assumed.futureEarnings = plan.inputs.futureEarnings;
  assumed.earnedIncome = &plan.tables.earnedIncome;
  return assumed;
}

}  // namespace

std::variant<RecordBenefit, std::string> ApplyEarningsRecord(Plan& plan,
                                                             const EarningsRecord& record,
                                                             const std::string& name) {
  const std::string shown = ui::EscapedText(name);
  if (plan.inputs.rules == RuleSet::k1994)
    return shown +
           ": an earnings record is worked out with the published figures of today, and this "
           "plan follows the rules of 1994; choose current law, such as --rules 2026";
  if (std::optional<std::string> problem = CheckRecordYears(record, plan.inputs.currentYear, name))
    return *problem;
  std::variant<RecordBenefit, std::string> worked =
      ComputeRecordBenefit(record, AssumptionsOf(plan));
  if (const std::string* problem = std::get_if<std::string>(&worked))
    return shown + ": " + *problem;
  const RecordBenefit& benefit = std::get<RecordBenefit>(worked);
  const auto monthly =
      static_cast<int16_t>(std::min<int32_t>(benefit.monthlyBenefit, kHighestBenefit));
  plan.inputs.monthlyBenefit = monthly;
  plan.inputs.recordBenefit = monthly;
  plan.inputs.futureEarnings = benefit.futureEarnings;
  return worked;
}

}  // namespace velmora
