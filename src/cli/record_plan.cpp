#include "cli/record_plan.h"

#include <algorithm>

#include "cli/earnings_file.h"
#include "cli/plan_file.h"
#include "cli/rule_set_name.h"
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

// The spouse's wages at the spouse's own ages: the table is kept at the worker's.
AgeTable SpouseWagesByOwnAge(const Plan& plan) {
  const int difference = plan.inputs.currentAge - plan.inputs.spouseAge;
  AgeTable wages{};
  for (int age = 0; age < kAgeTableSize; ++age) {
    const int workerAge = age + difference;
    if (workerAge >= 0 && workerAge < kAgeTableSize)
      wages[age] = plan.tables.spouseEarnedIncome[workerAge];
  }
  return wages;
}

// The plan's futureEarnings is the worker's: the spouse's years to come bring the spouse's
// last posted year. The years from 62 bring each person's planned wages (spouseWages: the
// spouse's at the spouse's ages).
RecordAssumptions AssumptionsOf(const Plan& plan, const EarningsRecord& record,
                                const BenefitLaw& law, Person person, const AgeTable& spouseWages) {
  const PlanInputs& in = plan.inputs;
  RecordAssumptions assumed;
  // The age attained in the year gives the year of birth the tables take.
  assumed.birthYear = in.currentYear - in.*FieldsOf(person).age;
  assumed.ruleYear = in.currentYear;
  assumed.fullRetirementMonths = ValueForYear(law.fullRetirementAge, assumed.birthYear);
  assumed.futureEarnings = DefaultFutureEarnings(plan, record);
  if (person == Person::kSpouse) {
    assumed.earnedIncome = &spouseWages;
    return assumed;
  }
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
           "plan follows the rules of 1994; choose current law with " +
           CurrentLawChoice();
  if (person == Person::kSpouse && plan.inputs.spouseAge == 0)
    return shown +
           ": the spouse's record gives no date of birth and the plan no spouse; give the "
           "spouse's age as spouseAge in the plan (--plan FILE)";
  return CheckRecordYears(record, plan.inputs.currentYear, name);
}

void PutBenefit(PlanInputs& in, const RecordBenefit& benefit, Person person) {
  const int16_t monthly = ShownBenefit(benefit);
  if (person == Person::kSpouse) {
    in.spouseOwnBenefit = monthly;
    return;
  }
  in.monthlyBenefit = monthly;
  in.recordBenefit = monthly;
  in.futureEarnings = benefit.futureEarnings;
}

}  // namespace

int16_t ShownBenefit(const RecordBenefit& benefit) {
  return static_cast<int16_t>(std::min<int32_t>(benefit.monthlyBenefit, kHighestBenefit));
}

std::variant<RecordBenefit, std::string> ApplyEarningsRecord(Plan& plan,
                                                             const EarningsRecord& record,
                                                             const std::string& name,
                                                             Person person) {
  if (std::optional<std::string> problem = RecordRefusal(plan, record, name, person))
    return *problem;
  const BenefitLaw& law = *RuleSetDataOf(plan.inputs.rules).currentBenefitLaw;
  const AgeTable spouseWages = SpouseWagesByOwnAge(plan);
  std::variant<RecordBenefit, std::string> worked =
      ComputeRecordBenefit(law, record, AssumptionsOf(plan, record, law, person, spouseWages));
  if (const std::string* problem = std::get_if<std::string>(&worked))
    return text::EscapedText(name) + ": " + *problem;
  PutBenefit(plan.inputs, std::get<RecordBenefit>(worked), person);
  return worked;
}

}  // namespace velmora
