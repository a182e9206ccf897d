#include "cli/record_plan.h"

#include <algorithm>

#include "cli/earnings_file.h"
#include "cli/plan_file.h"
#include "plan/benefit_law.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

constexpr int16_t kHighestBenefit = 9999;

// The last posted year's earnings stand for the years to come, within the range of the
// plan field, so that a plan saved with them reads back; no year counts more anyway.
int32_t DefaultFutureEarnings(const Plan& plan, const EarningsRecord& record) {
  return std::min(LastPostedEarnings(record), HighestFutureEarnings(plan.inputs));
}

RecordAssumptions AssumptionsOf(const Plan& plan, const EarningsRecord& record,
                                const BenefitLaw& law) {
  RecordAssumptions assumed;
  assumed.birthYear = plan.inputs.currentYear - plan.inputs.currentAge;
  assumed.ruleYear = plan.inputs.currentYear;
  assumed.fullRetirementMonths = ValueForYear(law.fullRetirementAge, assumed.birthYear);
  assumed.futureEarnings = plan.inputs.futureEarnings.value_or(DefaultFutureEarnings(plan, record));
  assumed.earnedIncome = &plan.tables.earnedIncome;
  return assumed;
}

}  // namespace

std::variant<RecordBenefit, std::string> ApplyEarningsRecord(Plan& plan,
                                                             const EarningsRecord& record,
                                                             const std::string& name) {
  const std::string shown = text::EscapedText(name);
  // The 1994 rules have no current law to work the record with.
  const BenefitLaw* law = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw;
  if (law == nullptr)
    return shown +
           ": an earnings record is worked out with the published figures of today, and this "
           "plan follows the rules of 1994; choose current law, such as --rules 2026";
  if (std::optional<std::string> problem = CheckRecordYears(record, plan.inputs.currentYear, name))
    return *problem;
  std::variant<RecordBenefit, std::string> worked =
      ComputeRecordBenefit(*law, record, AssumptionsOf(plan, record, *law));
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
