// The odds from the command line's side: the plan fields they need, refused with the
// field named when wrong and kept by a save, and --odds with its CSV and its refusals.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/headless.h"
#include "cli/memory_file.h"
#include "cli/plan_file.h"
#include "cli/plan_file_text.h"

namespace velmora {
namespace {

// The second argument only names the source, and it heads each refusal, which is why the expected
// messages below begin with "plan.json: ".
std::variant<Plan, std::string> Read(const std::string& text) {
  return ReadPlanText(text, "plan.json");
}

// A refusal fails the test but doesn't end it: a function that returns a value can't use ASSERT,
// so the caller goes on with the start-up plan and its own checks still run.
Plan Loaded(const std::string& text) {
  std::variant<Plan, std::string> read = Read(text);
  if (const std::string* error = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << *error;
    return StartUpPlan();
  }
  return std::get<Plan>(read);
}

TEST(OddsPlanFields, AreReadUnderTheirNames) {
  const Plan plan = Loaded(
      R"({"rules": "2026", "sex": "female", "spouseAge": 60, "spouseSex": "male",
          "mortality": 0.25, "lifeTable": "period"})");
  EXPECT_EQ(plan.inputs.sex, Sex::kFemale);
  EXPECT_EQ(plan.inputs.spouseSex, Sex::kMale);
  // 0.25 is exact in binary, as is the 1.5 of the save test, so plain equality holds. It is also
  // the lowest factor taken; 4, further down, is the highest.
  EXPECT_EQ(plan.inputs.mortality, 0.25);
  EXPECT_EQ(plan.inputs.lifeTable, LifeTableKind::kPeriod);
  // An empty plan shows the defaults: no sex is assumed, and a mortality of 1 stands where none is
  // given.
  const Plan plain = Loaded("{}");
  EXPECT_EQ(plain.inputs.sex, Sex::kUnknown);
  EXPECT_EQ(plain.inputs.mortality, 1);
  EXPECT_EQ(plain.inputs.lifeTable, LifeTableKind::kCohort);
  EXPECT_EQ(Loaded(R"({"mortality": 4})").inputs.mortality, 4);
  EXPECT_EQ(Loaded(R"({"rules": "2027", "lifeTable": "cohort"})").inputs.lifeTable,
            LifeTableKind::kCohort);
  // The default says nothing, so the rules of 1994 take it.
  EXPECT_EQ(Loaded(R"({"lifeTable": "cohort"})").inputs.lifeTable, LifeTableKind::kCohort);
}

TEST(OddsPlanFields, BadValuesAreRefusedWithTheFieldNamed) {
  // The refused value is quoted as JSON has it, a string in its quotes, a number or null bare. The
  // null spouseSex comes with a spouse of 60, so that the value is refused and not the lack of a
  // spouse. The null lifeTable has no rules given, yet the message is about the value: a bad value
  // is named before the rule set is held against the field. Only the well-formed "period" gets as
  // far as the refusal for 1994.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"sex": "f"})", "plan.json: sex: must be \"female\" or \"male\", not \"f\""},
      {R"({"sex": "Female"})", "plan.json: sex: must be \"female\" or \"male\", not \"Female\""},
      {R"({"sex": 1})", "plan.json: sex: must be \"female\" or \"male\", not 1"},
      {R"({"spouseAge": 60, "spouseSex": null})",
       "plan.json: spouseSex: must be \"female\" or \"male\", not null"},
      {R"({"spouseSex": "male"})", "plan.json: spouseSex: needs a spouse (spouseAge above 0)"},
      {R"({"mortality": 0.24})", "plan.json: mortality: must be a number from 0.25 to 4, not 0.24"},
      {R"({"mortality": 4.01})", "plan.json: mortality: must be a number from 0.25 to 4, not 4.01"},
      {R"({"mortality": "1"})", "plan.json: mortality: must be a number from 0.25 to 4, not \"1\""},
      {R"({"rules": "2026", "lifeTable": "Period"})",
       "plan.json: lifeTable: must be \"cohort\" or \"period\", not \"Period\""},
      {R"({"rules": "2026", "lifeTable": 2023})",
       "plan.json: lifeTable: must be \"cohort\" or \"period\", not 2023"},
      {R"({"lifeTable": null})",
       "plan.json: lifeTable: must be \"cohort\" or \"period\", not null"},
      {R"({"lifeTable": "period"})",
       "plan.json: lifeTable: is used only by the rules of current law (2026 or 2027), and this "
       "plan follows the rules of 1994 (the default; \"rules\": \"2027\" chooses current law)"},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.text);
    // Stops here if the plan was taken, since std::get on the other alternative would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.text;
    EXPECT_EQ(std::get<std::string>(read), c.message);
  }
}

TEST(OddsPlanFields, AreKeptByASave) {
  Plan plan = Loaded(R"({"rules": "2026", "sex": "male", "spouseAge": 58, "spouseSex": "female",
                 "mortality": 1.5, "lifeTable": "period"})");
  // Writes the plan out and reads the text back, so that the writer and the reader must agree on
  // each name and value.
  const std::string text = PlanFileText(plan);
  EXPECT_NE(text.find(R"("lifeTable": "period")"), std::string::npos) << text;
  const Plan saved = Loaded(text);
  EXPECT_EQ(saved.inputs.sex, Sex::kMale);
  EXPECT_EQ(saved.inputs.spouseSex, Sex::kFemale);
  EXPECT_EQ(saved.inputs.mortality, 1.5);
  EXPECT_EQ(saved.inputs.lifeTable, LifeTableKind::kPeriod);
  // Nothing is written for what was never given, nor for the default table, so that the
  // files saved before the choice are saved again byte for byte.
  for (const char* given : {"{}", R"({"rules": "2026", "lifeTable": "cohort"})"}) {
    const std::string plain = PlanFileText(Loaded(given));
    EXPECT_EQ(plain.find("sex"), std::string::npos) << given;
    EXPECT_EQ(plain.find("mortality"), std::string::npos) << given;
    EXPECT_EQ(plain.find("lifeTable"), std::string::npos) << given;
  }
}

// What one headless run leaves behind. The status is 0 when the odds were written, 1 when the
// figures can't be computed and 2 when the plan lacks what the odds need.
struct Written {
  int status;
  std::string out;
  std::string err;
};

// Output and messages go to separate streams, so a test can require that a failed run left the
// output empty. The strings are copied out before the streams are closed on return.
Written OddsOf(const std::string& planText, RunMode mode = RunMode::kOddsCsv) {
  MemoryFile out, err;
  const int status = WriteHeadless(mode, Loaded(planText), out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Starts with one empty field and adds another at each comma, so empty fields keep their place,
// even at the end of a line: "67,0,,,0" gives five, the third and fourth empty. Quotes have no
// special meaning.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(OddsHeadless, CsvHasALinePerStartAndOneBest) {
  const Written single =
      OddsOf(R"({"rules": "2026", "sex": "female", "currentAge": 64, "interestRate": 0})");
  ASSERT_EQ(single.status, 0) << single.err;
  const std::vector<std::string> lines = Lines(single.out);
  // The header and at least seven rows: for a worker of 64, the whole ages up to 70 are seven.
  ASSERT_GE(lines.size(), 1u + 7u);
  EXPECT_EQ(lines[0],
            "startAge,startMonths,spouseStartAge,spouseStartMonths,expected,chanceAhead,"
            "chanceBehind,best");
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = Fields(lines[i]);
    ASSERT_EQ(fields.size(), 8u) << lines[i];
    // The joined text is empty only when both fields are.
    EXPECT_EQ(fields[2] + fields[3], "") << "a single worker has no spouse's start: " << lines[i];
  }
  // The start at full retirement age is the BASE CASE: a tie in every lifetime.
  int baseCase = 0;
  // Each match adds 1. The prefix covers all fields but the last, whose value is left open: the
  // BASE CASE may or may not be the best start.
  for (const std::string& line : lines) baseCase += line.starts_with("67,0,,,0,0.0,0.0,");
  EXPECT_EQ(baseCase, 1);
  int best = 0;
  // The comma makes the whole last field 1, not just its last digit.
  for (size_t i = 1; i < lines.size(); ++i) best += lines[i].ends_with(",1");
  EXPECT_EQ(best, 1);
  const Written couple = OddsOf(
      R"({"rules": "2026", "sex": "male", "spouseAge": 66, "spouseRetirementAge": 67,
          "spouseSex": "female"})");
  ASSERT_EQ(couple.status, 0) << couple.err;
  // The spouse is 66 and the plan names a start at 67, but the first row has 66: the spouse's
  // start is varied along with the worker's, not taken from the plan.
  const std::vector<std::string> first = Fields(Lines(couple.out)[1]);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[2], "66") << Lines(couple.out)[1];
}

TEST(OddsHeadless, TextFitsEightyColumnsAndNamesTheTable) {
  const Written text =
      OddsOf(R"({"rules": "2026", "sex": "male", "spouseAge": 60, "spouseSex": "female"})",
             RunMode::kOdds);
  ASSERT_EQ(text.status, 0) << text.err;
  // size() counts bytes, so a character of several bytes would use up more than one of the 80.
  for (const std::string& line : Lines(text.out)) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_NE(text.out.find("SSA cohort life table 2025, born "), std::string::npos);
  EXPECT_NE(text.out.find("rules of 2026"), std::string::npos);
  EXPECT_NE(text.out.find("On the odds, start at "), std::string::npos);
}

TEST(OddsHeadless, FiguresBeyondAFloatWriteNothingAndNameTheRun) {
  // A COLA of 100 % against an inflation of -99.99 %: the benefits pass a float's range
  // within a few years, though the running difference, rounded to whole dollars, stays a
  // number.
  const Written written =
      OddsOf(R"({"rules": "2026", "sex": "male", "colaRate": 100, "inflationRate": -99.99})");
  // The plan itself is accepted and the failure comes from its figures, hence 1 and not the 2 of a
  // plan refused for the odds.
  EXPECT_EQ(written.status, 1);
  EXPECT_EQ(written.out, "");
  EXPECT_TRUE(written.err.starts_with(
      "velmora: the odds: these inputs give figures too large to compute, first "))
      << written.err;
  // The message is matched in two pieces, which leaves open the figure, its age and the length of
  // the life.
  EXPECT_NE(written.err.find(" with a start at 62, a life to "), std::string::npos) << written.err;
}

TEST(OddsHeadless, RefusedUnder1994AndWithoutASex) {
  // All three are valid plan files and load without complaint; they are refused only when the odds
  // are asked for. The first gives the sex, so that its rules alone stand in the way, and the
  // third lacks only the spouse's.
  const struct {
    const char* plan;
    const char* reason;
  } cases[] = {
      {R"({"sex": "female"})", "rules of 1994"},
      {R"({"rules": "2026"})", "\"sex\""},
      {R"({"rules": "2026", "sex": "male", "spouseAge": 60})", "\"spouseSex\""},
  };
  for (const auto& c : cases) {
    for (const RunMode mode : {RunMode::kOdds, RunMode::kOddsCsv}) {
      const Written written = OddsOf(c.plan, mode);
      EXPECT_EQ(written.status, 2) << c.plan;
      EXPECT_EQ(written.out, "");
      // The CSV mode names the same option as the text mode.
      EXPECT_TRUE(written.err.starts_with("velmora: --odds: ")) << written.err;
      EXPECT_NE(written.err.find(c.reason), std::string::npos) << written.err;
    }
  }
}

}  // namespace
}  // namespace velmora
