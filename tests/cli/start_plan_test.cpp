// The plan a run starts from: the plan file's or the start-up plan, under the rules that
// --rules chooses, or else VELMORA_RULES.

#include "cli/start_plan.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

class StartPlanTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(path); }
  Options WithFile(const std::string& text) {
    std::ofstream(path) << text;
    Options options;
    options.planFile = path;
    return options;
  }
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("velmora-start-" + std::to_string(getpid()) + ".json"))
                               .string();
};

TEST_F(StartPlanTest, WithoutPlanOrRulesTheDefaultsStand) {
  const auto chosen = StartPlanOf(Options{});
  ASSERT_TRUE(std::holds_alternative<std::optional<Plan>>(chosen));
  EXPECT_FALSE(std::get<std::optional<Plan>>(chosen).has_value());
}

// Without a plan file the rules of --rules, else of VELMORA_RULES, give the start-up plan
// under them.
TEST_F(StartPlanTest, RulesAloneGiveTheStartUpPlanUnderThem) {
  const struct {
    std::optional<RuleSet> commandLine, environment;
    RuleSet rules;
  } cases[] = {
      {RuleSet::k1994, std::nullopt, RuleSet::k1994},
      {RuleSet::k2026, std::nullopt, RuleSet::k2026},
      {RuleSet::k2027, std::nullopt, RuleSet::k2027},
      {std::nullopt, RuleSet::k2027, RuleSet::k2027},
      {std::nullopt, RuleSet::k1994, RuleSet::k1994},
      {RuleSet::k2026, RuleSet::k2027, RuleSet::k2026},
  };
  for (const auto& c : cases) {
    Options options;
    options.rules = c.commandLine;
    const auto chosen = StartPlanOf(options, c.environment);
    const std::optional<Plan>& plan = std::get<std::optional<Plan>>(chosen);
    ASSERT_TRUE(plan.has_value());
    Plan expected = StartUpPlan();
    UseRuleSet(expected, c.rules);
    EXPECT_EQ(plan->inputs.rules, c.rules);
    EXPECT_EQ(plan->inputs.currentYear, expected.inputs.currentYear);
    EXPECT_EQ(plan->inputs.currentAge, 62);
    EXPECT_EQ(plan->tables.deduction, expected.tables.deduction);
  }
}

TEST_F(StartPlanTest, RulesOfTheCommandLineReachThePlanFile) {
  Options options = WithFile(R"({"rules": "1994", "currentAge": 64})");
  options.rules = RuleSet::k2026;
  const auto chosen = StartPlanOf(options);
  const std::optional<Plan>& plan = std::get<std::optional<Plan>>(chosen);
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->inputs.currentAge, 64);
  EXPECT_EQ(plan->inputs.rules, RuleSet::k2026);
  EXPECT_EQ(plan->inputs.currentYear, 2026);
}

TEST_F(StartPlanTest, TheFilesRulesWinOverTheEnvironment) {
  for (const char* text : {R"({"rules": "2026"})", R"({"rules": "2026", "spouseAge": 60})"}) {
    const auto chosen = StartPlanOf(WithFile(text), RuleSet::k2027);
    const std::optional<Plan>& plan = std::get<std::optional<Plan>>(chosen);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->inputs.rules, RuleSet::k2026) << text;
  }
  const auto chosen = StartPlanOf(WithFile("{}"), RuleSet::k2027);
  EXPECT_EQ(std::get<std::optional<Plan>>(chosen)->inputs.currentYear, 2027);
}

TEST_F(StartPlanTest, RefusedPlanFileGivesItsMessage) {
  Options options = WithFile(R"({"spouseAge": 60, "spouseOwnBenefit": 700, "rules": "2026"})");
  options.rules = RuleSet::k1994;
  const auto chosen = StartPlanOf(options);
  ASSERT_TRUE(std::holds_alternative<std::string>(chosen));
  EXPECT_EQ(std::get<std::string>(chosen).rfind(path + ": spouseOwnBenefit: ", 0), 0u)
      << std::get<std::string>(chosen);
}

}  // namespace
}  // namespace velmora
