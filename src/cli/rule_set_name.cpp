#include "cli/rule_set_name.h"

namespace velmora {

std::optional<RuleSet> RuleSetNamed(std::string_view name) {
  if (name == "1994") return RuleSet::k1994;
  if (name == "2026") return RuleSet::k2026;
  return std::nullopt;
}

std::string RuleSetName(RuleSet rules) {
  return rules == RuleSet::k2026 ? "2026" : "1994";
}

}  // namespace velmora
