#include "cli/start_plan.h"

#include "cli/earnings_file.h"
#include "cli/plan_file.h"
#include "cli/record_birth.h"
#include "cli/record_plan.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

// The plan file's plan, or the start-up plan under the rules chosen; a date of birth of
// an earnings record gives its current age.
std::variant<Plan, std::string> PlanOf(const Options& options, const RulesChoice& choice,
                                       const RecordBirth* birth) {
  if (options.planFile) return LoadPlanFile(*options.planFile, choice, birth);
  Plan plan = StartUpPlan();
  UseRuleSet(plan, choice.commandLine.value_or(choice.environment.value_or(RuleSet::k1994)));
  if (birth == nullptr || !IsCurrentLaw(plan.inputs.rules)) return plan;
  if (std::optional<std::string> problem = TakeAgeFromBirth(plan.inputs, *birth, false))
    return *problem;
  return plan;
}

}  // namespace

std::string RecordName(const Options& options) {
  return options.earningsFile == "-" ? "standard input" : options.earningsFile.value_or("");
}

std::variant<RecordStart, std::string> StartFromRecord(const Options& options,
                                                       std::optional<RuleSet> environmentRules) {
  const std::string name = RecordName(options);
  std::variant<EarningsRecord, std::string> read = LoadEarningsFile(*options.earningsFile);
  if (std::string* error = std::get_if<std::string>(&read)) return std::move(*error);
  RecordStart start{{}, std::get<EarningsRecord>(std::move(read)), {}};
  std::optional<RecordBirth> birth;
  if (start.record.birth) birth = RecordBirth{*start.record.birth, text::EscapedText(name)};
  std::variant<Plan, std::string> plan =
      PlanOf(options, {options.rules, environmentRules}, birth ? &*birth : nullptr);
  if (std::string* error = std::get_if<std::string>(&plan)) return std::move(*error);
  start.plan = std::get<Plan>(std::move(plan));
  std::variant<RecordBenefit, std::string> worked =
      ApplyEarningsRecord(start.plan, start.record, name);
  if (std::string* error = std::get_if<std::string>(&worked)) return std::move(*error);
  start.working = std::get<RecordBenefit>(std::move(worked));
  return start;
}

std::variant<std::optional<Plan>, std::string> StartPlanOf(
    const Options& options, std::optional<RuleSet> environmentRules) {
  if (options.earningsFile) {
    std::variant<RecordStart, std::string> start = StartFromRecord(options, environmentRules);
    if (std::string* error = std::get_if<std::string>(&start)) return std::move(*error);
    return std::optional<Plan>(std::get<RecordStart>(std::move(start)).plan);
  }
  if (!options.planFile && !options.rules && !environmentRules) return std::optional<Plan>();
  std::variant<Plan, std::string> plan =
      PlanOf(options, {options.rules, environmentRules}, nullptr);
  if (std::string* error = std::get_if<std::string>(&plan)) return std::move(*error);
  return std::optional<Plan>(std::get<Plan>(std::move(plan)));
}

std::optional<std::string> PlanNameOf(const Options& options) {
  if (options.planFile == "-") return "standard input";
  return options.planFile;
}

}  // namespace velmora
