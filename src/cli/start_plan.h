#pragma once
// The plan a run starts from, as the arguments choose it.

#include <optional>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "engine/record_benefit.h"
#include "plan/earnings_record.h"
#include "plan/plan.h"

namespace velmora {

// The plan file's plan, else the start-up plan when --rules or VELMORA_RULES (the rule
// set given) names the rules or an earnings record is given, each under the rules chosen
// and with the benefits of the earnings records (--earnings, --spouse-earnings); nothing
// when none of them is given (the start-up defaults then). A plan file or record that is
// refused gives its message.
std::variant<std::optional<Plan>, std::string> StartPlanOf(
    const Options& options, std::optional<RuleSet> environmentRules = std::nullopt);

// The name under which a report speaks of the plan file: as given, "standard input" for
// "-", nothing without --plan.
std::optional<std::string> PlanNameOf(const Options& options);

// One person's earnings record with its working.
struct PersonRecord {
  EarningsRecord record;
  RecordBenefit working;
  std::string name;  // the record's file as messages name it
};

// A plan with its benefits from the earnings records the run gives.
struct RecordStart {
  Plan plan;
  std::optional<PersonRecord> worker;  // --earnings
  std::optional<PersonRecord> spouse;  // --spouse-earnings
};

// The start of a run with --earnings or --spouse-earnings (or both), or the message that
// refuses the plan or a record.
std::variant<RecordStart, std::string> StartFromRecord(
    const Options& options, std::optional<RuleSet> environmentRules = std::nullopt);

// The benefits of the start's records worked out again under the plan as it is now (the
// wages of the years to come, the ages, the rules), each kept with its working. A person's
// benefit that is no longer the one the record last gave (typed over on the screen) stays,
// and so does one whose record the plan can no longer take.
void RedoRecordBenefits(Plan& plan, RecordStart& start);

// The plan a run starts from (StartPlanOf) and, with --earnings or --spouse-earnings, the
// records it was worked out from.
struct RunStart {
  std::optional<Plan> plan;
  std::optional<RecordStart> records;
};

std::variant<RunStart, std::string> RunStartOf(
    const Options& options, std::optional<RuleSet> environmentRules = std::nullopt);

}  // namespace velmora
