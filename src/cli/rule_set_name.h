#pragma once
// The rule sets as the command line, plan files and VELMORA_RULES name them: "1994",
// "2026", "2027", and where each choice of them comes from.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plan/rule_set.h"

namespace velmora {

// The rule set of that name, or nothing for any other text.
std::optional<RuleSet> RuleSetNamed(std::string_view name);

std::string RuleSetName(RuleSet rules);

// The accepted names for messages, each between the given quotes: "1994, 2026 or 2027".
std::string RuleSetNames(std::string_view quote = "");

// The names of the rule sets of current law: "2026 or 2027".
std::string CurrentLawNames(std::string_view quote = "");

// The rules a run is asked for: --rules wins over a plan file's "rules", which wins over
// VELMORA_RULES; with none of them the rules are those of 1994.
struct RulesChoice {
  std::optional<RuleSet> commandLine;
  std::optional<RuleSet> environment;
};

// The rule set VELMORA_RULES names (its value passed in, or null when unset), or the
// message that refuses the value.
std::variant<std::optional<RuleSet>, std::string> EnvironmentRules(const char* value);

}  // namespace velmora
