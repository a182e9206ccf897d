#include "cli/rule_set_name.h"

#include <vector>

#include "text/quoted_text.h"

namespace velmora {
namespace {

// "a, b or c", each name between the quotes.
std::string NameList(const std::vector<std::string_view>& names, std::string_view quote) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list.append(quote).append(names[i]).append(quote);
  }
  return list;
}

}  // namespace

std::optional<RuleSet> RuleSetNamed(std::string_view name) {
  for (const RuleSetData& data : AllRuleSets()) {
    if (data.name == name) return data.rules;
  }
  return std::nullopt;
}

std::string RuleSetName(RuleSet rules) {
  return std::string(RuleSetDataOf(rules).name);
}

std::string RuleSetNames(std::string_view quote) {
  std::vector<std::string_view> names;
  for (const RuleSetData& data : AllRuleSets()) names.push_back(data.name);
  return NameList(names, quote);
}

std::string CurrentLawNames(std::string_view quote) {
  std::vector<std::string_view> names;
  for (const RuleSetData& data : AllRuleSets()) {
    if (data.currentBenefitLaw) names.push_back(data.name);
  }
  return NameList(names, quote);
}

std::variant<std::optional<RuleSet>, std::string> EnvironmentRules(const char* value) {
  if (value == nullptr) return std::optional<RuleSet>();
  if (const std::optional<RuleSet> rules = RuleSetNamed(value)) return rules;
  return "VELMORA_RULES: must be " + RuleSetNames() + ", not " + text::QuotedText(value);
}

}  // namespace velmora
