#pragma once
// The rule sets as the command line, plan files and VELMORA_RULES name them: "1994",
// "2026", "2027", and "current" for the newest on the command line and in VELMORA_RULES,
// and where each choice of them comes from.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plan/rule_set.h"

namespace velmora {

// The rule set of that year's name, or nothing for any other text: the names a plan file
// takes, since a plan kept for later must give back the same figures next year.
std::optional<RuleSet> RuleSetNamed(std::string_view name);

// The rule set --rules or VELMORA_RULES names: a year's name, or "current" for the newest.
std::optional<RuleSet> RuleSetAskedFor(std::string_view name);

std::string RuleSetName(RuleSet rules);

// The accepted names for messages, each between the given quotes: "1994, 2026 or 2027".
std::string RuleSetNames(std::string_view quote = "");

// The names --rules and VELMORA_RULES accept, for messages: "1994, 2026, 2027 or current".
std::string AskedRuleSetNames();

// How to choose current law, for a message that offers it: "--rules current (the rules
// of 2027)", the newest rule set named by its year.
std::string CurrentLawChoice();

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
