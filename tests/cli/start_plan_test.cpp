// The plan a run starts from: the plan file's or the start-up plan, under the rules that
// --rules chooses.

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

TEST_F(StartPlanTest, RulesAloneGiveTheStartUpPlanUnderThem) {
  for (const RuleSet rules : {RuleSet::k1994, RuleSet::k2026}) {
    Options options;
    options.rules = rules;
    const auto chosen = StartPlanOf(options);
    const std::optional<Plan>& plan = std::get<std::optional<Plan>>(chosen);
    ASSERT_TRUE(plan.has_value());
    Plan expected = StartUpPlan();
    UseRuleSet(expected, rules);
    EXPECT_EQ(plan->inputs.rules, rules);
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
