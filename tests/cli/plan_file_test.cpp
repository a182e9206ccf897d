#include "cli/plan_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/deduction_floors.h"

namespace velmora {
namespace {

Plan Loaded(const std::string& text) {
  std::variant<Plan, std::string> result = ReadPlanText(text, "plan.json");
  if (const std::string* error = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << *error;
    return {};
  }
  return std::get<Plan>(result);
}

std::string Refusal(const std::string& text) {
  std::variant<Plan, std::string> result = ReadPlanText(text, "plan.json");
  if (const std::string* error = std::get_if<std::string>(&result)) return *error;
  ADD_FAILURE() << "accepted: " << text;
  return {};
}

TEST(PlanFileTest, EmptyPlanIsTheStartUpPlanWithItsDeductionFloors) {
  Plan expected = StartUpPlan();
  ApplyDeductionFloors(expected);
  const Plan plan = Loaded("{}");
  EXPECT_EQ(plan.inputs.currentAge, 62);
  EXPECT_EQ(plan.inputs.retirementAge, 65);
  EXPECT_EQ(plan.inputs.lifeExpectancy, 85);
  EXPECT_EQ(plan.inputs.monthlyBenefit, 1000);
  EXPECT_EQ(plan.inputs.currentYear, 1994);
  EXPECT_EQ(plan.tables.deduction, expected.tables.deduction);
  EXPECT_EQ(plan.tables.deduction[64], 3800);
  EXPECT_EQ(plan.tables.deduction[65], 4750);
}

TEST(PlanFileTest, EveryFieldIsTakenUnderItsOwnName) {
  const Plan plan = Loaded(R"({
    "currentAge": 60, "retirementAge": 62, "lifeExpectancy": 90,
    "spouseAge": 58, "spouseRetirementAge": 64, "spouseLifeExpectancy": 95,
    "monthlyBenefit": -50, "interestRate": 4.25, "inflationRate": -2, "colaRate": 100,
    "earnedIncome": {"62": 25000.5, "90": 1}, "otherIncome": {"70": -300},
    "deduction": {"63": 9000}, "applyDeductionFloors": false })");
  const PlanInputs& in = plan.inputs;
  EXPECT_EQ(in.currentAge, 60);
  EXPECT_EQ(in.retirementAge, 62);
  EXPECT_EQ(in.lifeExpectancy, 90);
  EXPECT_EQ(in.spouseAge, 58);
  EXPECT_EQ(in.spouseRetirementAge, 64);
  EXPECT_EQ(in.spouseLifeExpectancy, 95);
  EXPECT_EQ(in.ageDifference, 2);
  EXPECT_EQ(in.monthlyBenefit, -50);
  EXPECT_EQ(in.interestRate, 4.25f);
  EXPECT_EQ(in.inflationRate, -2.0f);
  EXPECT_EQ(in.colaRate, 100.0f);
  EXPECT_EQ(plan.tables.earnedIncome[62], 25000.5f);
  EXPECT_EQ(plan.tables.earnedIncome[90], 1.0f);
  EXPECT_EQ(plan.tables.earnedIncome[63], 0.0f);
  EXPECT_EQ(plan.tables.otherIncome[70], -300.0f);
  EXPECT_EQ(plan.tables.deduction[63], 9000.0f);
  EXPECT_EQ(plan.tables.deduction[64], 0.0f);  // no floors
}

TEST(PlanFileTest, SpouseWithoutLaterAgesRetiresAt70AndLivesTo99) {
  for (const char* text :
       {R"({"spouseAge": 60})",
        R"({"spouseAge": 60, "spouseRetirementAge": 0, "spouseLifeExpectancy": 0})"}) {
    const PlanInputs in = Loaded(text).inputs;
    EXPECT_EQ(in.spouseRetirementAge, 70) << text;
    EXPECT_EQ(in.spouseLifeExpectancy, 99) << text;
    EXPECT_EQ(in.ageDifference, 2) << text;
  }
  const PlanInputs single = Loaded(R"({"spouseAge": 0, "spouseRetirementAge": 0})").inputs;
  EXPECT_EQ(single.spouseRetirementAge, 0);
  EXPECT_EQ(single.spouseLifeExpectancy, 0);
  EXPECT_EQ(single.ageDifference, 0);
}

TEST(PlanFileTest, FloorsRaiseDeductionsOnceAfterLoading) {
  // Married, spouse two years younger: 6350, then 7100 from 65, 7850 from 67.
  const Plan plan = Loaded(R"({"spouseAge": 60, "deduction": {"62": 100, "66": 8000}})");
  EXPECT_EQ(plan.tables.deduction[62], 6350);
  EXPECT_EQ(plan.tables.deduction[64], 6350);
  EXPECT_EQ(plan.tables.deduction[65], 7100);
  EXPECT_EQ(plan.tables.deduction[66], 8000);
  EXPECT_EQ(plan.tables.deduction[67], 7850);
  EXPECT_EQ(plan.tables.deduction[85], 7850);
  EXPECT_EQ(plan.tables.deduction[86], 0);
}

TEST(PlanFileTest, WholeNumbersMayBeWrittenWithAPoint) {
  const PlanInputs in = Loaded(R"({"currentAge": 64.0, "monthlyBenefit": 1200.0})").inputs;
  EXPECT_EQ(in.currentAge, 64);
  EXPECT_EQ(in.monthlyBenefit, 1200);
}

TEST(PlanFileTest, BoundariesOfTheScreensAreAccepted) {
  for (const char* text : {
           // What the age screen keeps of 19.5, and of 65.5 typed over a retirement at 65.
           R"({"currentAge": 19})",
           R"({"currentAge": 65, "retirementAge": 65})",
           R"({"retirementAge": 65, "lifeExpectancy": 65})",
           R"({"currentAge": 62, "retirementAge": 62, "lifeExpectancy": 62})",
           R"({"retirementAge": 70, "lifeExpectancy": 71})",
           R"({"lifeExpectancy": 99})",
           R"({"spouseAge": 20})",
           R"({"spouseAge": 62, "spouseRetirementAge": 62, "spouseLifeExpectancy": 63})",
           R"({"spouseAge": 65, "spouseRetirementAge": 65, "spouseLifeExpectancy": 65})",
           R"({"monthlyBenefit": 9999})",
           R"({"monthlyBenefit": -32768})",
           R"({"interestRate": -1000, "colaRate": -50, "inflationRate": -99.9})",
           R"({"earnedIncome": {"62": 3.4e38, "85": -3.4e38}})",
       })
    Loaded(text);
}

TEST(PlanFileTest, FileBreakingARuleIsRefusedNamingFieldAndRule) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"currentAge": 18})", "currentAge: must be a whole number from 19 to 65, not 18"},
      {R"({"currentAge": 66})", "currentAge: must be a whole number from 19 to 65, not 66"},
      {R"({"currentAge": 62.5})", "currentAge: must be a whole number from 19 to 65, not 62.5"},
      {R"({"currentAge": "62"})", "currentAge: must be a whole number from 19 to 65, not \"62\""},
      {R"({"currentAge": null})", "currentAge: must be a whole number from 19 to 65, not null"},
      {R"({"currentAge": 64, "retirementAge": 63})",
       "currentAge: must not be above retirementAge (63), not 64"},
      {R"({"retirementAge": 61})", "retirementAge: must be a whole number from 62 to 70, not 61"},
      {R"({"retirementAge": 71})", "retirementAge: must be a whole number from 62 to 70, not 71"},
      {R"({"retirementAge": 70, "lifeExpectancy": 69})",
       "lifeExpectancy: must not be below retirementAge (70), not 69"},
      {R"({"lifeExpectancy": 100})",
       "lifeExpectancy: must be a whole number from 62 to 99, not 100"},
      {R"({"spouseAge": 19})", "spouseAge: must be 0 (not married) or at least 20, not 19"},
      {R"({"spouseAge": -1})", "spouseAge: must be a whole number from 0 to 70, not -1"},
      {R"({"spouseAge": 68, "spouseRetirementAge": 67})",
       "spouseAge: must not be above spouseRetirementAge (67), not 68"},
      {R"({"spouseAge": 60, "spouseRetirementAge": 61})",
       "spouseRetirementAge: must be from 62 to 70, not 61"},
      {R"({"spouseAge": 60, "spouseRetirementAge": 71})",
       "spouseRetirementAge: must be a whole number from 0 to 70, not 71"},
      {R"({"spouseAge": 60, "spouseRetirementAge": 66, "spouseLifeExpectancy": 65})",
       "spouseLifeExpectancy: must not be below spouseRetirementAge (66), not 65"},
      {R"({"spouseAge": 60, "spouseLifeExpectancy": 100})",
       "spouseLifeExpectancy: must be a whole number from 0 to 99, not 100"},
      {R"({"spouseRetirementAge": 65})", "spouseRetirementAge: needs a spouse (spouseAge above 0)"},
      {R"({"spouseLifeExpectancy": 90})",
       "spouseLifeExpectancy: needs a spouse (spouseAge above 0)"},
      {R"({"monthlyBenefit": 10000})",
       "monthlyBenefit: must be a whole number from -32768 to 9999, not 10000"},
      {R"({"monthlyBenefit": -32769})",
       "monthlyBenefit: must be a whole number from -32768 to 9999, not -32769"},
      {R"({"monthlyBenefit": 999.5})",
       "monthlyBenefit: must be a whole number from -32768 to 9999, not 999.5"},
      {R"({"interestRate": 100.5})", "interestRate: must be at most 100, not 100.5"},
      {R"({"colaRate": 101})", "colaRate: must be at most 100, not 101"},
      {R"({"inflationRate": -100})", "inflationRate: must be above -100, not -100"},
      {R"({"interestRate": -1e39})", "interestRate: is beyond the range of a 32-bit float"},
      {R"({"interestRate": true})", "interestRate: must be a number, not true"},
      {R"({"earnedIncome": {"61": 1}})",
       "earnedIncome, age 61: ages must be whole numbers from 62 to lifeExpectancy (85)"},
      {R"({"lifeExpectancy": 80, "otherIncome": {"81": 1}})",
       "otherIncome, age 81: ages must be whole numbers from 62 to lifeExpectancy (80)"},
      {R"({"deduction": {"064": 1}})", "deduction, age 064: ages must be whole numbers"},
      {R"({"deduction": {"64.0": 1}})", "deduction, age 64.0: ages must be whole numbers"},
      {R"({"deduction": {" 64": 1}})", "deduction, age  64: ages must be whole numbers"},
      {R"({"earnedIncome": {"64": "1000"}})",
       "earnedIncome, age 64: must be a number, not \"1000\""},
      {R"({"earnedIncome": {"64": 1e39}})",
       "earnedIncome, age 64: is beyond the range of a 32-bit float: 1e+39"},
      {R"({"earnedIncome": [1, 2]})", "earnedIncome: must be an object of amounts keyed by age"},
      {R"({"applyDeductionFloors": 1})", "applyDeductionFloors: must be true or false, not 1"},
      {R"({"ageDifference": 2})", "ageDifference: is worked out from currentAge and spouseAge"},
      {R"({"currentage": 62})", "currentage: is not a field of a plan"},
      {R"({"currentAge": 62, "currentAge": 63})", "currentAge: is given more than once"},
      {R"({"earnedIncome": {"64": 1, "64": 2}})", "earnedIncome, age 64: is given more than once"},
      {R"([{"currentAge": 62}])", "a plan must be a JSON object"},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.text);
    EXPECT_EQ(message.rfind(std::string("plan.json: ") + c.message, 0), 0u)
        << c.text << "\n  gave: " << message;
  }
}

TEST(PlanFileTest, BrokenJsonIsPlacedByLineAndColumn) {
  const struct {
    const char* text;
    const char* start;
  } cases[] = {
      {"{\n  \"currentAge\": 62,\n  \"retirementAge\": tru }", "plan.json:3:23: not valid JSON: "},
      {"{\"currentAge\": 62,}", "plan.json:1:19: not valid JSON: "},
      {"{\"caf\xc3\xa9\": 1 x}", "plan.json:1:12: not valid JSON: "},
      {"", "plan.json:1:1: not valid JSON: "},
      {"{\n", "plan.json:2:1: not valid JSON: "},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.text);
    EXPECT_EQ(message.rfind(c.start, 0), 0u) << c.text << "\n  gave: " << message;
    EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
  }
}

// The reader takes a NUL for the end of the text; what follows it must not slip past.
TEST(PlanFileTest, BytesAfterThePlanAreRefused) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {std::string("{\"currentAge\":62}\0garbage", 26),
       "plan.json:1:18: not valid JSON: a NUL byte"},
      {std::string("{\"currentAge\":62}\0", 18), "plan.json:1:18: not valid JSON: a NUL byte"},
      {std::string("{\"currentAge\": \"6\\\0\"}", 21),
       "plan.json:1:19: not valid JSON: a NUL byte"},
      {"{\"currentAge\":62} garbage", "plan.json:1:19: not valid JSON: "},
      {"{\"currentAge\":62}{}", "plan.json:1:18: not valid JSON: "},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.text);
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "gave: " << message;
  }
}

// Nesting far past any plan's is refused where it passes the limit, before any value is
// held or quoted; what is no deeper than the limit meets the usual rules.
TEST(PlanFileTest, DeepNestingIsRefusedWithItsPlace) {
  const auto nested = [](const std::string& before, size_t depth, const std::string& after) {
    return before + std::string(depth, '[') + std::string(depth, ']') + after;
  };
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {nested("{\"interestRate\": ", 100000, "}"),
       "plan.json:1:81: interestRate: is nested more than 64 levels deep"},
      {nested("{\n  \"earnedIncome\": {\"64\": ", 100000, "}}"),
       "plan.json:2:88: earnedIncome, age 64: is nested more than 64 levels deep"},
      {nested("", 100000, ""), "plan.json:1:65: is nested more than 64 levels deep"},
      {nested("{\"[[[\": 1, \"colaRate\": ", 64, "}"),
       "plan.json:1:87: colaRate: is nested more than 64 levels deep"},
      {nested("{\"colaRate\": ", 63, "}"), "plan.json: colaRate: must be a number, not [[[[[["},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.text);
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "gave: " << message.substr(0, 200);
  }
}

TEST(PlanFileTest, NumberBeyondADoubleIsPlacedAndNamed) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"currentAge": 1e400})",
       "plan.json:1:16: currentAge: is beyond the range of a number: 1e400"},
      {"{\n  \"earnedIncome\": {\"64\": -2e999}\n}",
       "plan.json:2:26: earnedIncome, age 64: is beyond the range of a number: -2e999"},
      {"[1, 1e400]", "plan.json:1:5: is beyond the range of a number: 1e400"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.text;
}

TEST(PlanFileTest, TextFromTheFileIsEscapedInMessages) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"{\"\\u001b]2;PWNED\\u0007\\u001b[2J\": 1}",
       "plan.json: \\u001b]2;PWNED\\u0007\\u001b[2J: is not a field of a plan"},
      {"{\"one\\ntwo\": 1}", "plan.json: one\\u000atwo: is not a field of a plan"},
      {"{\"currentAge\": \"\xc2\x9b"
       "2J\"}",
       "plan.json: currentAge: must be a whole number from 19 to 65, not \"\\u009b2J\""},
      {"{\"colaRate\": \"a\\\\b\\u007f\"}",
       "plan.json: colaRate: must be a number, not \"a\\\\b\\u007f\""},
      {"{\"deduction\": {\"\\u001b\": 1}}",
       "plan.json: deduction, age \\u001b: ages must be whole numbers from 62 to lifeExpectancy "
       "(85)"},
      {"{\"a\": \x1b[2J}", "plan.json:1:7: not valid JSON: "},
      {"{\"a\": \xff}", "plan.json:1:7: not valid JSON: "},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.text);
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
    for (const char ch : message) {
      const auto byte = static_cast<unsigned char>(ch);
      EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << "a raw byte " << int(byte) << " in " << message;
    }
  }
  EXPECT_EQ(std::get<std::string>(ReadPlanText("[]", "evil\x1b[2J.json")),
            "evil\\u001b[2J.json: a plan must be a JSON object, like {\"currentAge\": 62}");
}

TEST(PlanFileTest, FileIsReadFromDiskAndProblemsNameIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  const std::string path =
      (folder / ("velmora-plan-" + std::to_string(getpid()) + ".json")).string();
  std::ofstream(path) << R"({"currentAge": 64})";
  std::variant<Plan, std::string> loaded = LoadPlanFile(path);
  ASSERT_TRUE(std::holds_alternative<Plan>(loaded));
  EXPECT_EQ(std::get<Plan>(loaded).inputs.currentAge, 64);
  std::ofstream(path) << R"({"currentAge": 66})";
  EXPECT_EQ(std::get<std::string>(LoadPlanFile(path)).rfind(path + ": currentAge: ", 0), 0u);
  std::filesystem::remove(path);
  EXPECT_EQ(std::get<std::string>(LoadPlanFile(path)),
            path + ": cannot be read: No such file or directory");
  EXPECT_EQ(std::get<std::string>(LoadPlanFile(folder.string()))
                .rfind(folder.string() + ": cannot be read: ", 0),
            0u);
}

TEST(PlanFileTest, AFifoWithoutAWriterReadsAsEmptyAtOnce) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velmora-fifo-" + std::to_string(getpid())))
          .string();
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(std::get<std::string>(LoadPlanFile(path)), path + ": is empty, not a plan");
  std::filesystem::remove(path);
}

TEST(PlanFileTest, EndlessInputIsRefusedAsTooLarge) {
  EXPECT_EQ(std::get<std::string>(LoadPlanFile("/dev/zero")),
            "/dev/zero: is larger than 1 MiB, too large for a plan");
}

}  // namespace
}  // namespace velmora
