#pragma once
// Which law the figures follow: the 1994 rules, the default, or current law of a year.
// A rule set is data: its name, its current year and the tables of its law.

#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

enum class RuleSet : uint8_t { k1994, k2026, k2027 };

struct BenefitLaw;
struct Plan;
struct TaxLaw;

struct RuleSetData {
  RuleSet rules;
  std::string_view name;  // as the command line and plan files name it: "2026"
  int16_t currentYear;
  int16_t firstClaimAge;  // the first age at which a retirement benefit can start
  // The Social Security law of a current-law year; null under the rules of 1994, whose
  // figures follow steps of their own.
  const BenefitLaw* currentBenefitLaw;
  const TaxLaw* taxLaw;
};

// Every rule set: 1994 first, then the years of current law in order.
std::span<const RuleSetData> AllRuleSets();

const RuleSetData& RuleSetDataOf(RuleSet rules);

// The rule set of current law of the latest year: the one a user asking for current law
// gets, and the one a message offers.
const RuleSetData& NewestRuleSet();

// Whether the rules are those of current law, whose screens ask and say more than 1994's.
inline bool IsCurrentLaw(RuleSet rules) {
  return RuleSetDataOf(rules).currentBenefitLaw != nullptr;
}

// The first claim age of the rules: the first start age a plan can choose, and the first
// age of the income table and of the comparison.
inline int16_t FirstClaimAge(RuleSet rules) {
  return RuleSetDataOf(rules).firstClaimAge;
}

// Puts the plan under the given rules: the rule set and the current year it belongs to.
void UseRuleSet(Plan& plan, RuleSet rules);

}  // namespace velmora
