// The rules a plan file follows: its "rules" field, the command line's choice over it,
// and the spouse's own benefit that only the rules of 2026 use.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cli/plan_file.h"
#include "cli/rule_set_name.h"
#include "engine/deduction_floors.h"

namespace velmora {
namespace {

std::variant<Plan, std::string> Read(const std::string& text, std::optional<RuleSet> given,
                                     std::optional<RuleSet> environment = std::nullopt) {
  return ReadPlanText(text, "plan.json", {given, environment});
}

// --rules wins over the file's "rules", which wins over VELMORA_RULES; with none of them
// the rules are those of 1994.
TEST(PlanFileRulesTest, CommandLineWinsOverTheFileTheFileOverTheEnvironment) {
  const struct {
    const char* text;
    std::optional<RuleSet> given;
    std::optional<RuleSet> environment;
    RuleSet rules;
    int16_t currentYear;
  } cases[] = {
      {"{}", std::nullopt, std::nullopt, RuleSet::k1994, 1994},
      {R"({"rules": "1994"})", std::nullopt, std::nullopt, RuleSet::k1994, 1994},
      {R"({"rules": "2026"})", std::nullopt, std::nullopt, RuleSet::k2026, 2026},
      {R"({"rules": "2027"})", std::nullopt, std::nullopt, RuleSet::k2027, 2027},
      {"{}", RuleSet::k2026, std::nullopt, RuleSet::k2026, 2026},
      {R"({"rules": "1994"})", RuleSet::k2027, std::nullopt, RuleSet::k2027, 2027},
      {R"({"rules": "2026"})", RuleSet::k1994, std::nullopt, RuleSet::k1994, 1994},
      {"{}", std::nullopt, RuleSet::k2027, RuleSet::k2027, 2027},
      {R"({"rules": "1994"})", std::nullopt, RuleSet::k2027, RuleSet::k1994, 1994},
      {R"({"rules": "2026"})", std::nullopt, RuleSet::k2027, RuleSet::k2026, 2026},
      {"{}", RuleSet::k2026, RuleSet::k2027, RuleSet::k2026, 2026},
      {R"({"rules": "2027"})", RuleSet::k1994, RuleSet::k2026, RuleSet::k1994, 1994},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.text, c.given, c.environment);
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Plan>(read).inputs.rules, c.rules) << c.text;
    EXPECT_EQ(std::get<Plan>(read).inputs.currentYear, c.currentYear) << c.text;
  }
}

// The floors are those of the plan's own rules, whichever way the rules were chosen.
TEST(PlanFileRulesTest, DeductionFloorsFollowTheChosenRules) {
  for (const RuleSet rules : {RuleSet::k1994, RuleSet::k2026, RuleSet::k2027}) {
    Plan expected = StartUpPlan();
    expected.inputs.spouseAge = 60;
    expected.inputs.spouseRetirementAge = 70;
    expected.inputs.spouseLifeExpectancy = 99;
    expected.inputs.ageDifference = 2;
    UseRuleSet(expected, rules);
    ApplyDeductionFloors(expected);
    const std::string name = RuleSetName(rules);
    const std::string other = rules == RuleSet::k1994 ? "2027" : "1994";
    const std::string fromFile = R"({"spouseAge": 60, "rules": ")" + name + R"("})";
    const std::string overridden = R"({"spouseAge": 60, "rules": ")" + other + R"("})";
    EXPECT_EQ(std::get<Plan>(Read(fromFile, std::nullopt)).tables.deduction,
              expected.tables.deduction)
        << name;
    EXPECT_EQ(std::get<Plan>(Read(overridden, rules)).tables.deduction, expected.tables.deduction)
        << name;
    EXPECT_EQ(std::get<Plan>(Read(R"({"spouseAge": 60})", std::nullopt, rules)).tables.deduction,
              expected.tables.deduction)
        << name;
  }
}

// 0 says nothing, so a plan saved under current law reads under any rules, --rules 1994
// too.
TEST(PlanFileRulesTest, SpouseOwnBenefitIsTakenUnderCurrentLawAndZeroUnderAnyRules) {
  const struct {
    const char* text;
    std::optional<RuleSet> given;
    int16_t spouseOwnBenefit;
  } cases[] = {
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 800})", std::nullopt, 800},
      {R"({"spouseAge": 60, "spouseOwnBenefit": 9999})", RuleSet::k2026, 9999},
      {R"({"rules": "1994", "spouseAge": 60, "spouseOwnBenefit": 0})", RuleSet::k2026, 0},
      {R"({"rules": "2026", "spouseOwnBenefit": 0})", std::nullopt, 0},
      {R"({"rules": "2026", "spouseAge": 60})", std::nullopt, 0},
      {R"({"rules": "2027", "spouseAge": 60, "spouseOwnBenefit": 700})", std::nullopt, 700},
      {R"({"rules": "1994", "spouseAge": 60, "spouseOwnBenefit": 0})", std::nullopt, 0},
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 0})", RuleSet::k1994, 0},
      {R"({"spouseOwnBenefit": 0})", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.text, c.given);
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<std::string>(read);
    EXPECT_EQ(std::get<Plan>(read).inputs.spouseOwnBenefit, c.spouseOwnBenefit) << c.text;
  }
}

TEST(PlanFileRulesTest, RefusalsNameFieldAndRule) {
  const std::string only2026 =
      "spouseOwnBenefit: is used only by the rules of current law (2026 or 2027), and this "
      "plan follows the rules of 1994 ";
  const struct {
    const char* text;
    std::optional<RuleSet> given;
    std::string message;
  } cases[] = {
      {R"({"rules": "2025"})", std::nullopt,
       R"(rules: must be "1994", "2026" or "2027", not "2025")"},
      {R"({"rules": 2026})", std::nullopt, R"(rules: must be "1994", "2026" or "2027", not 2026)"},
      {R"({"rules": null})", std::nullopt, R"(rules: must be "1994", "2026" or "2027", not null)"},
      {R"({"rules": ""})", std::nullopt, R"(rules: must be "1994", "2026" or "2027", not "")"},
      // A broken field is refused even where the command line would not have used it.
      {R"({"rules": "current"})", RuleSet::k2026,
       R"(rules: must be "1994", "2026" or "2027", not "current")"},
      {R"({"rules": "2026", "rules": "1994"})", std::nullopt, "rules: is given more than once"},
      {R"({"spouseAge": 60, "spouseOwnBenefit": 800})", std::nullopt,
       only2026 + R"((the default; "rules": "2027" chooses current law))"},
      {R"({"rules": "1994", "spouseAge": 60, "spouseOwnBenefit": 1})", std::nullopt,
       only2026 + R"(("rules": "1994"))"},
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 800})", RuleSet::k1994,
       only2026 + "(--rules 1994)"},
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 10000})", std::nullopt,
       "spouseOwnBenefit: must be a whole number from 0 to 9999, not 10000"},
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": -1})", std::nullopt,
       "spouseOwnBenefit: must be a whole number from 0 to 9999, not -1"},
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": 800.5})", std::nullopt,
       "spouseOwnBenefit: must be a whole number from 0 to 9999, not 800.5"},
      {R"({"rules": "2026", "spouseAge": 60, "spouseOwnBenefit": "800"})", std::nullopt,
       R"(spouseOwnBenefit: must be a whole number from 0 to 9999, not "800")"},
      {R"({"rules": "2026", "spouseOwnBenefit": 800})", std::nullopt,
       "spouseOwnBenefit: needs a spouse (spouseAge above 0)"},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.text, c.given);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << "accepted: " << c.text;
    EXPECT_EQ(std::get<std::string>(read), "plan.json: " + c.message) << c.text;
  }
  // VELMORA_RULES=1994 is named where it chose the rules.
  EXPECT_EQ(std::get<std::string>(Read(R"({"spouseAge": 60, "spouseOwnBenefit": 800})",
                                       std::nullopt, RuleSet::k1994)),
            "plan.json: " + only2026 + "(VELMORA_RULES=1994)");
}

}  // namespace
}  // namespace velmora
