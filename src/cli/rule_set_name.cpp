#include "cli/rule_set_name.h"

#include <vector>

#include "text/quoted_text.h"

namespace velmora {
namespace {

constexpr std::string_view kNewestName = "current";

// "a, b or c", each name between the quotes.
std::string NameList(const std::vector<std::string_view>& names, std::string_view quote) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
    list.append(quote).append(names[i]).append(quote);
  }
  return list;
}

// The name of every rule set, 1994's first.
std::vector<std::string_view> YearNames() {
  std::vector<std::string_view> names;
  for (const RuleSetData& data : AllRuleSets()) names.push_back(data.name);
  return names;
}

}  // namespace

std::optional<RuleSet> RuleSetNamed(std::string_view name) {
  for (const RuleSetData& data : AllRuleSets()) {
    if (data.name == name) return data.rules;
  }
  return std::nullopt;
}

std::optional<RuleSet> RuleSetAskedFor(std::string_view name) {
  if (name == kNewestName) return NewestRuleSet().rules;
  return RuleSetNamed(name);
}

std::string RuleSetName(RuleSet rules) {
  return std::string(RuleSetDataOf(rules).name);
}

std::string RuleSetNames(std::string_view quote) {
  return NameList(YearNames(), quote);
}

std::string AskedRuleSetNames() {
  std::vector<std::string_view> names = YearNames();
  names.push_back(kNewestName);
  return NameList(names, "");
}

std::string CurrentLawChoice() {
  return "--rules " + std::string(kNewestName) + " (the rules of " +
         std::string(NewestRuleSet().name) + ")";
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
  if (const std::optional<RuleSet> rules = RuleSetAskedFor(value)) return rules;
  return "VELMORA_RULES: must be " + AskedRuleSetNames() + ", not " + text::QuotedText(value);
}

}  // namespace velmora
