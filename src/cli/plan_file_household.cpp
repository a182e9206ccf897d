#include "cli/plan_file_household.h"

#include <algorithm>
#include <cmath>

#include "cli/plan_file_values.h"
#include "cli/record_person.h"
#include "plan/benefit_cut.h"
#include "plan/clock.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

using nlohmann::json;

constexpr const char* kCutExample = R"(like {"year": 2033, "percent": 23})";

// 0 says nothing, so any rules take it; other months need current law, and the spouse's a
// spouse. No start is later than 70.
void ReadMonths(PlanInputs& in, const json& document, Person person,
                const std::string& rulesSource) {
  const PersonFields& fields = FieldsOf(person);
  const std::string& name = fields.retirementMonthsName;
  const auto given = document.find(name);
  if (given == document.end()) return;
  const InputLimit& limit = kInputLimits.retirementMonths;
  const int16_t months = Whole(*given, name, limit.low, limit.high);
  if (months == 0) return;
  RequireCurrentLaw(in, name, rulesSource);
  if (person == Person::kSpouse && in.spouseAge == 0) RefuseWithoutSpouse(name);
  const int16_t years = person == Person::kWorker ? in.retirementAge : in.spouseRetirementAge;
  const std::string yearsName = person == Person::kWorker ? "retirementAge" : "spouseRetirementAge";
  if (years == kInputLimits.retirementAge.high)
    Refuse(name, "must be 0 with a " + yearsName + " of " + std::to_string(years) +
                     ", the latest start, not " + std::to_string(months));
  (person == Person::kWorker ? in.retirementMonths : in.spouseRetirementMonths) = months;
}

void ReadSurvivorStart(PlanInputs& in, const json& document, const std::string& rulesSource) {
  if (ChoosesOther(in, document, "survivorStart", "early", "full", rulesSource))
    in.survivorStart = SurvivorStart::kFull;
}

BenefitCut CutOf(const json& value, int todayYear) {
  if (!value.is_object())
    Refuse("benefitCut", std::string("must be an object ") + kCutExample + ", not " + Shown(value));
  for (const auto& [key, part] : value.items()) {
    if (key != "year" && key != "percent")
      Refuse("benefitCut." + text::EscapedText(key), "is not a part of benefitCut (year, percent)");
  }
  if (!value.contains("year") || !value.contains("percent"))
    Refuse("benefitCut", std::string("must give the year and the percent, ") + kCutExample);
  const json& year = value.at("year");
  const json& percent = value.at("percent");
  if (!year.is_number() || std::floor(year.get<double>()) != year.get<double>())
    Refuse("benefitCut.year",
           "must be a year " + RangeText(BenefitCutYears(todayYear)) + ", not " + Shown(year));
  if (!percent.is_number())
    Refuse("benefitCut.percent",
           "must be a number " + RangeText(kBenefitCutPercent) + ", not " + Shown(percent));
  const double first = std::clamp(year.get<double>(), -1e6, 1e6);
  return {static_cast<int>(first), percent.get<double>()};
}

void ReadBenefitCut(PlanInputs& in, const json& document, const std::string& rulesSource) {
  const auto given = document.find("benefitCut");
  if (given == document.end()) return;
  RequireCurrentLaw(in, "benefitCut", rulesSource);
  const int todayYear = TodayMonth(ClockOfRun(), in.currentYear).Year();
  const BenefitCut cut = CutOf(*given, todayYear);
  if (const std::string problem = BenefitCutProblem(cut, todayYear); !problem.empty())
    throw PlanRefusal{problem};
  in.benefitCut = cut;
}

bool HasEntries(const AgeTable& table) {
  return std::any_of(table.begin(), table.end(), [](float amount) { return amount != 0; });
}

}  // namespace

void ReadHouseholdChoices(Plan& plan, const json& document, const std::string& rulesSource) {
  PlanInputs& in = plan.inputs;
  ReadMonths(in, document, Person::kWorker, rulesSource);
  ReadMonths(in, document, Person::kSpouse, rulesSource);
  ReadSurvivorStart(in, document, rulesSource);
  ReadBenefitCut(in, document, rulesSource);
}

void SettleSpouseWages(Plan& plan, const json& document, const std::string& rulesSource) {
  PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  if (HasEntries(t.spouseEarnedIncome)) {
    RequireCurrentLaw(in, "spouseEarnedIncome", rulesSource);
    if (in.spouseAge == 0) RefuseWithoutSpouse("spouseEarnedIncome");
    return;
  }
  if (document.contains("spouseEarnedIncome") || !IsCurrentLaw(in.rules) || in.spouseAge == 0)
    return;
  for (int age = in.lifeExpectancy + 1; age < kAgeTableSize; ++age)
    std::swap(t.earnedIncome[age], t.spouseEarnedIncome[age]);
}

}  // namespace velmora
