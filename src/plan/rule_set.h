#pragma once
// Which law the figures follow: the 1994 rules, the default, or current law of 2026.

#include <cstdint>

namespace velmora {

enum class RuleSet : uint8_t { k1994, k2026 };

struct Plan;

// Whether the rules are those of current law, whose screens ask and say more than 1994's.
constexpr bool IsCurrentLaw(RuleSet rules) {
  return rules != RuleSet::k1994;
}

// Puts the plan under the given rules: the rule set and the current year it belongs to.
void UseRuleSet(Plan& plan, RuleSet rules);

}  // namespace velmora
