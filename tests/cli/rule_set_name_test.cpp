// The names of the rule sets, and VELMORA_RULES: a value that names none is refused with
// the variable and the accepted names, its text escaped so that it cannot drive the
// terminal.

#include "cli/rule_set_name.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(RuleSetNameTest, EveryRuleSetIsFoundByItsName) {
  for (const RuleSetData& data : AllRuleSets()) {
    EXPECT_EQ(RuleSetNamed(data.name), data.rules) << data.name;
    EXPECT_EQ(RuleSetName(data.rules), data.name);
  }
  EXPECT_EQ(RuleSetNamed("2025"), std::nullopt);
  EXPECT_EQ(RuleSetNamed(""), std::nullopt);
  EXPECT_EQ(RuleSetNames(), "1994, 2026 or 2027");
  EXPECT_EQ(RuleSetNames("\""), R"("1994", "2026" or "2027")");
  EXPECT_EQ(CurrentLawNames(), "2026 or 2027");
  // A plan file names a year: "current" would give other figures once a newer year comes.
  EXPECT_EQ(RuleSetNamed("current"), std::nullopt);
}

// "current" on the command line and in VELMORA_RULES is the newest current law, and a
// message that offers current law names it with its year.
TEST(RuleSetNameTest, CurrentIsTheNewestRuleSet) {
  EXPECT_EQ(NewestRuleSet().rules, RuleSet::k2027);
  EXPECT_EQ(RuleSetAskedFor("current"), RuleSet::k2027);
  EXPECT_EQ(RuleSetAskedFor("2026"), RuleSet::k2026);
  EXPECT_EQ(RuleSetAskedFor("1994"), RuleSet::k1994);
  EXPECT_EQ(RuleSetAskedFor("Current"), std::nullopt);
  EXPECT_EQ(AskedRuleSetNames(), "1994, 2026, 2027 or current");
  EXPECT_EQ(CurrentLawChoice(), "--rules current (the rules of 2027)");
}

TEST(RuleSetNameTest, EnvironmentNamesTheDefaultOrIsRefused) {
  using Result = std::variant<std::optional<RuleSet>, std::string>;
  EXPECT_EQ(EnvironmentRules(nullptr), Result(std::optional<RuleSet>()));
  EXPECT_EQ(EnvironmentRules("1994"), Result(std::optional<RuleSet>(RuleSet::k1994)));
  EXPECT_EQ(EnvironmentRules("2026"), Result(std::optional<RuleSet>(RuleSet::k2026)));
  EXPECT_EQ(EnvironmentRules("2027"), Result(std::optional<RuleSet>(RuleSet::k2027)));
  EXPECT_EQ(EnvironmentRules("current"), Result(std::optional<RuleSet>(RuleSet::k2027)));
  const struct {
    const char* value;
    const char* shown;
  } refused[] = {{"2025", "'2025'"},
                 {"", "''"},
                 {" 2026", "' 2026'"},
                 {"Current", "'Current'"},
                 {"2027\x1b[2J", "'2027\\u001b[2J'"}};
  for (const auto& r : refused) {
    EXPECT_EQ(
        EnvironmentRules(r.value),
        Result("VELMORA_RULES: must be 1994, 2026, 2027 or current, not " + std::string(r.shown)))
        << r.value;
  }
}

}  // namespace
}  // namespace velmora
