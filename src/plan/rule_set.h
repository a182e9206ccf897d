#pragma once
// Which law the figures follow: the 1994 rules, the default, or current law of 2026.

#include <cstdint>

namespace velmora {

enum class RuleSet : uint8_t { k1994, k2026 };

struct Plan;

// Puts the plan under the given rules: the rule set and the current year it belongs to.
void UseRuleSet(Plan& plan, RuleSet rules);

}  // namespace velmora
