#include "cli/start_plan.h"

#include <utility>

#include "cli/earnings_file.h"
#include "cli/plan_file.h"
#include "cli/record_birth.h"
#include "cli/record_plan.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

// The plan file's plan, or the start-up plan under the rules chosen; the dates of birth of
// the earnings records give the dates of birth and the current ages.
std::variant<Plan, std::string> PlanOf(const Options& options, const RulesChoice& choice,
                                       const RecordBirths& births) {
  if (options.planFile) return LoadPlanFile(*options.planFile, choice, births);
  Plan plan = StartUpPlan();
  UseRuleSet(plan, choice.commandLine.value_or(choice.environment.value_or(RuleSet::k1994)));
  if (!IsCurrentLaw(plan.inputs.rules)) return plan;
  for (const RecordBirth& birth : births) {
    if (std::optional<std::string> problem =
            TakeBirth(plan.inputs, birth.person, RecordedBirth(birth), std::nullopt))
      return *problem;
  }
  return plan;
}

struct RecordFile {
  Person person;
  const std::optional<std::string>& path;
};

// The records the options name, read, the worker's first; or the refusal of one.
std::variant<RecordStart, std::string> ReadRecords(const Options& options) {
  RecordStart start;
  for (const RecordFile& file : {RecordFile{Person::kWorker, options.earningsFile},
                                 RecordFile{Person::kSpouse, options.spouseEarningsFile}}) {
    if (!file.path) continue;
    std::variant<EarningsRecord, std::string> read = LoadEarningsFile(*file.path);
    if (std::string* error = std::get_if<std::string>(&read)) return std::move(*error);
    PersonRecord record{std::get<EarningsRecord>(std::move(read)),
                        {},
                        *file.path == "-" ? "standard input" : *file.path};
    (file.person == Person::kWorker ? start.worker : start.spouse) = std::move(record);
  }
  return start;
}

RecordBirths BirthsOf(const RecordStart& start) {
  RecordBirths births;
  if (start.worker && start.worker->record.birth)
    births.push_back({*start.worker->record.birth, text::EscapedText(start.worker->name)});
  if (start.spouse && start.spouse->record.birth)
    births.push_back(
        {*start.spouse->record.birth, text::EscapedText(start.spouse->name), Person::kSpouse});
  return births;
}

std::optional<std::string> ApplyRecord(Plan& plan, std::optional<PersonRecord>& record,
                                       Person person) {
  if (!record) return std::nullopt;
  std::variant<RecordBenefit, std::string> worked =
      ApplyEarningsRecord(plan, record->record, record->name, person);
  if (std::string* error = std::get_if<std::string>(&worked)) return std::move(*error);
  record->working = std::get<RecordBenefit>(std::move(worked));
  return std::nullopt;
}

}  // namespace

std::variant<RecordStart, std::string> StartFromRecord(const Options& options,
                                                       std::optional<RuleSet> environmentRules) {
  std::variant<RecordStart, std::string> read = ReadRecords(options);
  if (std::string* error = std::get_if<std::string>(&read)) return std::move(*error);
  RecordStart start = std::get<RecordStart>(std::move(read));
  std::variant<Plan, std::string> plan =
      PlanOf(options, {options.rules, environmentRules}, BirthsOf(start));
  if (std::string* error = std::get_if<std::string>(&plan)) return std::move(*error);
  start.plan = std::get<Plan>(std::move(plan));
  if (std::optional<std::string> error = ApplyRecord(start.plan, start.worker, Person::kWorker))
    return std::move(*error);
  if (std::optional<std::string> error = ApplyRecord(start.plan, start.spouse, Person::kSpouse))
    return std::move(*error);
  return start;
}

void RedoRecordBenefits(Plan& plan, RecordStart& start) {
  const PlanInputs& in = plan.inputs;
  if (start.worker && in.monthlyBenefit == in.recordBenefit)
    ApplyRecord(plan, start.worker, Person::kWorker);
  if (start.spouse && in.spouseOwnBenefit == ShownBenefit(start.spouse->working))
    ApplyRecord(plan, start.spouse, Person::kSpouse);
}

std::variant<RunStart, std::string> RunStartOf(const Options& options,
                                               std::optional<RuleSet> environmentRules) {
  if (options.earningsFile || options.spouseEarningsFile) {
    std::variant<RecordStart, std::string> start = StartFromRecord(options, environmentRules);
    if (std::string* error = std::get_if<std::string>(&start)) return std::move(*error);
    RunStart run{std::nullopt, std::get<RecordStart>(std::move(start))};
    run.plan = run.records->plan;
    return run;
  }
  if (!options.planFile && !options.rules && !environmentRules) return RunStart{};
  std::variant<Plan, std::string> plan = PlanOf(options, {options.rules, environmentRules}, {});
  if (std::string* error = std::get_if<std::string>(&plan)) return std::move(*error);
  return RunStart{std::get<Plan>(std::move(plan)), std::nullopt};
}

std::variant<std::optional<Plan>, std::string> StartPlanOf(
    const Options& options, std::optional<RuleSet> environmentRules) {
  std::variant<RunStart, std::string> start = RunStartOf(options, environmentRules);
  if (std::string* error = std::get_if<std::string>(&start)) return std::move(*error);
  return std::get<RunStart>(std::move(start)).plan;
}

std::optional<std::string> PlanNameOf(const Options& options) {
  if (options.planFile == "-") return "standard input";
  return options.planFile;
}

}  // namespace velmora
