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
// set given) names the rules or --earnings is given, each under the rules chosen and with
// the benefit of the earnings record; nothing when none of them is given (the start-up
// defaults then). A plan file or record that is refused gives its message.
std::variant<std::optional<Plan>, std::string> StartPlanOf(
    const Options& options, std::optional<RuleSet> environmentRules = std::nullopt);

// The name under which a report speaks of the plan file: as given, "standard input" for
// "-", nothing without --plan.
std::optional<std::string> PlanNameOf(const Options& options);

// A plan with its benefit from --earnings, the record and the working.
struct RecordStart {
  Plan plan;
  EarningsRecord record;
  RecordBenefit working;
};

// The start of a run with --earnings, or the message that refuses the plan or the record.
std::variant<RecordStart, std::string> StartFromRecord(
    const Options& options, std::optional<RuleSet> environmentRules = std::nullopt);

// The record's file as messages name it.
std::string RecordName(const Options& options);

}  // namespace velmora
