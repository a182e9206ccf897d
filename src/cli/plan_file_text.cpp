#include "cli/plan_file_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "cli/rule_set_name.h"
#include "engine/calculation.h"

namespace velmora {
namespace {

using nlohmann::ordered_json;

// The double with the shortest text that still reads back as the float, so a file says
// 3.1 and not 3.0999999046325684.
double ReadableFloat(float value) {
  char text[64];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text - 1, value);
  *end.ptr = '\0';
  const double shortest = std::strtod(text, nullptr);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

ordered_json TableEntries(const AgeTable& table, int firstAge, int lastAge) {
  ordered_json entries = ordered_json::object();
  for (int age = firstAge; age <= lastAge; ++age) {
    if (table[age] != 0) entries[std::to_string(age)] = ReadableFloat(table[age]);
  }
  return entries;
}

// A whole percent is written as a whole number.
ordered_json CutEntry(const BenefitCut& cut) {
  ordered_json entry;
  entry["year"] = cut.year;
  if (std::floor(cut.percent) == cut.percent && std::fabs(cut.percent) < 1e9)
    entry["percent"] = static_cast<int64_t>(cut.percent);
  else
    entry["percent"] = cut.percent;
  return entry;
}

// The fields of one person's dates and start months, each only where it differs from its
// default, so that a plan without them is saved as before.
void PutPersonDates(ordered_json& file, const std::optional<BirthDate>& birth,
                    const char* birthName, int16_t months, const char* monthsName,
                    const std::optional<Month>& started, const char* startedName) {
  if (birth) file[birthName] = BirthDateText(*birth);
  if (months != 0) file[monthsName] = months;
  if (started) file[startedName] = MonthText(*started);
}

// The reader takes earned income past the worker's life expectancy as the spouse's when a
// plan with a spouse gives no spouse's wages; an empty table of them keeps it the worker's.
bool KeepsSpouseWages(const Plan& plan, int lastAge) {
  const AgeTables& t = plan.tables;
  for (int age = 0; age <= lastAge; ++age) {
    if (t.spouseEarnedIncome[age] != 0) return true;
    if (age > plan.inputs.lifeExpectancy && t.earnedIncome[age] != 0) return true;
  }
  return false;
}

}  // namespace

std::string PlanFileText(const Plan& plan) {
  PlanInputs in = plan.inputs;
  // The age screen holds a spouse's default ages while it is open, even for a worker
  // still single; they are cleared as it closes, and a file saved meanwhile has none.
  if (in.spouseAge == 0) in.spouseRetirementAge = in.spouseLifeExpectancy = 0;
  // The survivor's years are kept too: their incomes count under any rules.
  const int firstAge = FirstEntryAge(in);
  const int lastAge = LastTableAge(in);
  ordered_json file;
  file["rules"] = RuleSetName(in.rules);
  // The household by month is current law's, and the spouse's part of it needs a spouse.
  const bool byMonth = IsCurrentLaw(in.rules);
  const bool spouse = byMonth && in.spouseAge > 0;
  file["currentAge"] = in.currentAge;
  file["retirementAge"] = in.retirementAge;
  if (byMonth)
    PutPersonDates(file, in.birthDate, "birthDate", in.retirementMonths, "retirementMonths",
                   in.started, "started");
  file["lifeExpectancy"] = in.lifeExpectancy;
  file["spouseAge"] = in.spouseAge;
  file["spouseRetirementAge"] = in.spouseRetirementAge;
  if (spouse)
    PutPersonDates(file, in.spouseBirthDate, "spouseBirthDate", in.spouseRetirementMonths,
                   "spouseRetirementMonths", in.spouseStarted, "spouseStarted");
  file["spouseLifeExpectancy"] = in.spouseLifeExpectancy;
  file["monthlyBenefit"] = in.monthlyBenefit;
  file["interestRate"] = ReadableFloat(in.interestRate);
  file["inflationRate"] = ReadableFloat(in.inflationRate);
  file["colaRate"] = ReadableFloat(in.colaRate);
  // 0 reads under any rules; another amount only ever comes with rules that count it.
  file["spouseOwnBenefit"] = in.spouseOwnBenefit;
  if (in.sex != Sex::kUnknown) file["sex"] = SexName(in.sex);
  if (in.spouseAge > 0 && in.spouseSex != Sex::kUnknown) file["spouseSex"] = SexName(in.spouseSex);
  if (in.mortality != 1) file["mortality"] = in.mortality;
  if (byMonth && in.lifeTable == LifeTableKind::kPeriod) file["lifeTable"] = "period";
  if (byMonth && in.survivorStart == SurvivorStart::kFull) file["survivorStart"] = "full";
  if (byMonth && in.benefitCut) file["benefitCut"] = CutEntry(*in.benefitCut);
  // What an earnings record assumed for the years to come, so that the plan reads back
  // with the benefit it gave.
  if (in.futureEarnings && IsCurrentLaw(in.rules)) file["futureEarnings"] = *in.futureEarnings;
  file["earnedIncome"] = TableEntries(plan.tables.earnedIncome, firstAge, lastAge);
  if (spouse && KeepsSpouseWages(plan, lastAge))
    file["spouseEarnedIncome"] = TableEntries(plan.tables.spouseEarnedIncome, firstAge, lastAge);
  file["otherIncome"] = TableEntries(plan.tables.otherIncome, firstAge, lastAge);
  file["deduction"] = TableEntries(plan.tables.deduction, firstAge, lastAge);
  file["applyDeductionFloors"] = false;
  return file.dump(2) + "\n";
}

}  // namespace velmora
