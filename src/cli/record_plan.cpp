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

// The plan's futureEarnings and earnedIncome are the worker's: the spouse's years to come
// bring the spouse's last posted year, and the plan holds no wages of the spouse from 62.
RecordAssumptions AssumptionsOf(const Plan& plan, const EarningsRecord& record,
                                const BenefitLaw& law, Person person) {
  const PlanInputs& in = plan.inputs;
  RecordAssumptions assumed;
  // The age attained in the year gives the year of birth the tables take.
  assumed.birthYear = in.currentYear - in.*FieldsOf(person).age;
  assumed.ruleYear = in.currentYear;
  assumed.fullRetirementMonths = ValueForYear(law.fullRetirementAge, assumed.birthYear);
  assumed.futureEarnings = DefaultFutureEarnings(plan, record);
  if (person == Person::kSpouse) return assumed;
  assumed.futureEarnings = in.futureEarnings.value_or(*assumed.futureEarnings);
  assumed.earnedIncome = &plan.tables.earnedIncome;
  return assumed;
}

// Why the record cannot be worked under the plan, or nothing.
std::optional<std::string> RecordRefusal(const Plan& plan, const EarningsRecord& record,
                                         const std::string& name, Person person) {
  const std::string shown = text::EscapedText(name);
  // The 1994 rules have no current law to work the record with.
  if (RuleSetDataOf(plan.inputs.rules).currentBenefitLaw == nullptr)
    return shown +
           ": an earnings record is worked out with the published figures of today, and this "
           "plan follows the rules of 1994; choose current law, such as --rules 2026";
  if (person == Person::kSpouse && plan.inputs.spouseAge == 0)
    return shown +
           ": the spouse's record gives no date of birth and the plan no spouse; give the "
           "spouse's age as spouseAge in the plan (--plan FILE)";
  return CheckRecordYears(record, plan.inputs.currentYear, name);
}

void PutBenefit(PlanInputs& in, const RecordBenefit& benefit, Person person) {
  const auto monthly =
      static_cast<int16_t>(std::min<int32_t>(benefit.monthlyBenefit, kHighestBenefit));
  if (person == Person::kSpouse) {
    in.spouseOwnBenefit = monthly;
    return;
  }
  in.monthlyBenefit = monthly;
  in.recordBenefit = monthly;
  in.futureEarnings = benefit.futureEarnings;
}

}  // namespace

std::variant<RecordBenefit, std::string> ApplyEarningsRecord(Plan& plan,
                                                             const EarningsRecord& record,
                                                             const std::string& name,
                                                             Person person) {
  if (std::optional<std::string> problem = RecordRefusal(plan, record, name, person))
    return *problem;
  const BenefitLaw& law = *RuleSetDataOf(plan.inputs.rules).currentBenefitLaw;
  std::variant<RecordBenefit, std::string> worked =
      ComputeRecordBenefit(law, record, AssumptionsOf(plan, record, law, person));
  if (const std::string* problem = std::get_if<std::string>(&worked))
    return text::EscapedText(name) + ": " + *problem;
  PutBenefit(plan.inputs, std::get<RecordBenefit>(worked), person);
  return worked;
}

}  // namespace velmora
