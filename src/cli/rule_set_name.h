#pragma once
// The rule sets as the command line and plan files name them: "1994" and "2026".

#include <optional>
#include <string>
#include <string_view>

#include "plan/rule_set.h"

namespace velmora {

// The rule set of that name, or nothing for any other text.
std::optional<RuleSet> RuleSetNamed(std::string_view name);

std::string RuleSetName(RuleSet rules);

// The accepted names for messages: "1994 or 2026".
inline constexpr std::string_view kRuleSetNames = "1994 or 2026";

}  // namespace velmora
