#pragma once
// The plan a run starts from, as the arguments choose it.

#include <optional>
#include <string>
#include <variant>

#include "cli/command_line.h"
#include "plan/plan.h"

namespace velmora {

// The plan file's plan, else the start-up plan when --rules or VELMORA_RULES (the rule
// set given) names the rules, each under the rules chosen; nothing when none of them
// names any (the start-up defaults then). A plan file that is refused gives its message.
std::variant<std::optional<Plan>, std::string> StartPlanOf(
    const Options& options, std::optional<RuleSet> environmentRules = std::nullopt);

// The name under which a report speaks of the plan file: as given, "standard input" for
// "-", nothing without --plan.
std::optional<std::string> PlanNameOf(const Options& options);

}  // namespace velmora
