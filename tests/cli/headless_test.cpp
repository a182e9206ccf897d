#include "cli/headless.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "cli/memory_file.h"
#include "cli/plan_file.h"
#include "engine/calculation.h"
#include "results/comparison_columns.h"
#include "results/report_lines.h"

namespace velmora {
namespace {

// Empty parts between separators are kept, but a separator at the very end adds none: "a,b," gives
// two parts. So a text closed by a newline yields just its lines.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The whole text must be a number, with nothing after it. If the number cannot be held, value
// stays NAN, which equals nothing, so the caller's comparison fails too.
float ReadBack(const std::string& text) {
  float value = NAN;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
  return value;
}

// A refused plan first reports its message; the std::get below then throws, which ends the test.
Plan FromFile(const char* text) {
  std::variant<Plan, std::string> loaded = ReadPlanText(text, "plan.json");
  EXPECT_TRUE(std::holds_alternative<Plan>(loaded)) << std::get<std::string>(loaded);
  return std::get<Plan>(loaded);
}

// A married worker whose younger spouse outlives him, with incomes in cents and early
// start, so the table runs past his life expectancy and holds fractions and losses.
const char* const kMarriedPlan = R"({
  "currentAge": 62, "retirementAge": 62, "lifeExpectancy": 70,
  "spouseAge": 60, "spouseLifeExpectancy": 90, "monthlyBenefit": 1234,
  "interestRate": 4.5, "inflationRate": 2.75, "colaRate": 3.1,
  "earnedIncome": {"62": 25000.37, "63": 0.1}, "otherIncome": {"64": 1234.567}})";

TEST(HeadlessTest, ReportIsThePrintedReportOfTheSamePlan) {
  for (const char* text : {"{}", kMarriedPlan}) {
    // This copy is calculated here, while ReportText below gets a fresh, uncalculated one and so
    // has to run the calculation itself.
    Plan calculated = FromFile(text);
    RunCalculation(calculated);
    std::string expected;
    for (const std::string& line : ReportLines(calculated)) expected += line + "\n";
    EXPECT_EQ(ReportText(FromFile(text)), expected) << text;
  }
}

// --report under current law begins with the title line of the day of the run and the
// line naming the rules and their year; under 1994 it begins as the printed report
// always has.
TEST(HeadlessTest, ReportUnderCurrentLawBeginsWithTitleAndRules) {
  // 24 December 2026, 00:00 UTC.
  setenv("SOURCE_DATE_EPOCH", "1798070400", 1);
  const struct {
    std::optional<RuleSet> given;
    std::string before;  // what comes before the five empty lines of the input data
  } cases[] = {
      {std::nullopt, ""},
      {RuleSet::k1994, ""},
      {RuleSet::k2026,
       "Velmora report of 24 December 2026, plan plan.json\n"
       "Rules of 2026: Social Security and federal income tax as in force in 2026\n"},
      {RuleSet::k2027,
       "Velmora report of 24 December 2026, plan plan.json\n"
       "Rules of 2027: Social Security and federal income tax as in force in 2027\n"},
  };
  for (const auto& c : cases) {
    std::variant<Plan, std::string> loaded =
        ReadPlanText(kMarriedPlan, "plan.json", {c.given, std::nullopt});
    MemoryFile out, err;
    EXPECT_EQ(WriteHeadless(RunMode::kReport, std::get<Plan>(loaded), out, err, "plan.json"), 0);
    // 21 is the five newlines plus the 16 characters of "Your Input Data ", so exactly the
    // expected text is cut from the front of the report.
    EXPECT_EQ(out.str().substr(0, c.before.size() + 21), c.before + "\n\n\n\n\nYour Input Data ");
  }
  // The variable belongs to the whole process; left set, it would date the reports of later tests.
  unsetenv("SOURCE_DATE_EPOCH");
}

TEST(HeadlessTest, CsvHoldsTheTableFloatsOfEveryAge) {
  for (const char* text : {"{}", kMarriedPlan}) {
    Plan calculated = FromFile(text);
    RunCalculation(calculated);
    const std::vector<std::string> rows = Split(ComparisonCsv(FromFile(text)), '\n');
    const int lastAge = LastTableAge(calculated.inputs);
    // One row for each age from 62 to lastAge, both included, plus the header: for a last age of
    // 92 that is 31 + 1 = 32.
    ASSERT_EQ(rows.size(), static_cast<size_t>(lastAge - 62 + 2)) << text;
    EXPECT_EQ(rows[0],
              "age,earnedIncome,otherIncome,baseBenefit,baseTax,baseNetIncome,optionBenefit,"
              "optionTax,optionNetIncome,yearlyDifference,cumulativeWithInterest");
    for (int age = 62; age <= lastAge; ++age) {
      // Row 0 is the header, so age 62 stands in row 1.
      const std::vector<std::string> cells = Split(rows[age - 61], ',');
      ASSERT_EQ(cells.size(), 11u) << rows[age - 61];
      EXPECT_EQ(cells[0], std::to_string(age));
      for (size_t i = 0; i < kComparisonColumns.size(); ++i) {
        // Cell 0 is the age, hence i + 1. The comparison is exact, so the CSV must print enough
        // digits to give back the same float.
        EXPECT_EQ(ReadBack(cells[i + 1]), (calculated.tables.*kComparisonColumns[i].table)[age])
            << kComparisonColumns[i].name << " at " << age;
        EXPECT_EQ(cells[i + 1].find_first_of("eE"), std::string::npos) << cells[i + 1];
      }
    }
  }
  Plan married = FromFile(kMarriedPlan);
  RunCalculation(married);
  // The spouse is two years younger and lives to 90, when the worker would be 92; that outlasts
  // his own 70.
  EXPECT_EQ(LastTableAge(married.inputs), 92);
}

// Under current law a row names its calendar year after the age, and the spouse's wages
// stand after the worker's. A worker born on 20 May 1965 is 62 in 2027 and attains 66 and
// 4 months on 19 September 2031 (the day before the birthday, 20 CFR 404.2(c)(4)): the
// row of 66 is 2031's, and its OPTION CASE pays September to December. Eight months
// before full retirement age at 67 take 8 x 5/9 % off $1,000 (20 CFR 404.410), $955.55,
// paid as $955: 4 x 955 = 3,820, untaxed without other income, and with no interest, the
// first year paid, so 3,820 in every column of the difference. The last row is that of
// April 2051, the month before the month of attaining 86, in which the worker dies.
TEST(HeadlessTest, CurrentLawCsvNamesTheYearAndTheSpousesWages) {
  setenv("SOURCE_DATE_EPOCH", "1798761600", 1);  // 1 January 2027
  Plan plan = FromFile(
      R"({"rules": "2027", "retirementAge": 66, "lifeExpectancy": 85, "monthlyBenefit": 1000,
          "interestRate": 0, "inflationRate": 0, "colaRate": 0})");
  plan.inputs.birthDate = BirthDate{1965, 5, 20};
  plan.inputs.retirementMonths = 4;
  const std::vector<std::string> rows = Split(ComparisonCsv(plan), '\n');
  ASSERT_EQ(rows.size(), 86u - 62 + 2);
  EXPECT_EQ(rows[0],
            "age,year,earnedIncome,spouseEarnedIncome,otherIncome,baseBenefit,baseTax,"
            "baseNetIncome,optionBenefit,optionTax,optionNetIncome,yearlyDifference,"
            "cumulativeWithInterest");
  EXPECT_EQ(rows[1].substr(0, 8), "62,2027,");
  EXPECT_EQ(rows[66 - 61], "66,2031,0,0,0,0,0,0,3820,0,3820,3820,3820");
  EXPECT_EQ(rows.back().substr(0, 8), "86,2051,");

  // Born on 1 January 1960, the worker attains each age on 31 December of the year
  // before: 68 in 2027, the first row's year.
  plan.inputs.birthDate = BirthDate{1960, 1, 1};
  plan.inputs.currentAge = 68;
  plan.inputs.retirementAge = 70;
  plan.inputs.retirementMonths = 0;
  EXPECT_EQ(Split(ComparisonCsv(plan), '\n')[1].substr(0, 8), "68,2027,");

  // The spouse's wages of the spouse's table, at the worker's ages.
  Plan married = FromFile(kMarriedPlan);
  UseRuleSet(married, RuleSet::k2027);
  married.tables.spouseEarnedIncome[63] = 5000.5f;
  const std::vector<std::string> cells = Split(Split(ComparisonCsv(married), '\n')[2], ',');
  ASSERT_EQ(cells.size(), 13u);
  EXPECT_EQ(cells[0], "63");
  EXPECT_EQ(cells[3], "5000.5");
  unsetenv("SOURCE_DATE_EPOCH");
}

TEST(HeadlessTest, OutputThatCannotBeWrittenFailsWithAMessage) {
  MemoryFile good, err;
  EXPECT_EQ(WriteHeadless(RunMode::kCsv, StartUpPlan(), good, err), 0);
  EXPECT_EQ(good.str(), ComparisonCsv(StartUpPlan()));
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // The device refuses data with "no space left". Stdio may hold text in its buffer, so the
  // failure has to be noticed before WriteHeadless returns, not at the fclose below.
  EXPECT_EQ(WriteHeadless(RunMode::kReport, StartUpPlan(), full, err), 1);
  std::fclose(full);
  // Both runs share err, so this also shows that the successful one wrote no message.
  EXPECT_EQ(err.str(), "velmora: the output could not be written: No space left on device\n");
}

TEST(HeadlessTest, FiguresBeyondAFloatWriteNothingAndNameTheFirst) {
  Plan plan = StartUpPlan();
  plan.inputs.inflationRate = -99.9999f;
  plan.inputs.lifeExpectancy = 99;
  for (const RunMode mode : {RunMode::kReport, RunMode::kCsv}) {
    MemoryFile out, err;
    EXPECT_EQ(WriteHeadless(mode, plan, out, err), 1);
    // The figures have to be checked before the first byte goes out, or a reader would be left
    // with half a report.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "velmora: these inputs give figures too large to compute, first baseBenefit at "
              "age 70\n");
  }
}

// The views run the plan at other start ages and life expectancies too: a plan whose own
// figures are all numbers can still give a cell that is none.
TEST(HeadlessTest, ViewsWithAFigureBeyondAFloatWriteNothingAndNameTheRun) {
  // Both runs fail five years after their start, 65 to 70 and 62 to 67. With a life expectancy of
  // 69 the plan's own start at 65 never reaches 70, so only the earlier start of the views fails.
  const struct {
    int16_t lifeExpectancy;
    const char* run;
  } cases[] = {
      {99, "baseBenefit at age 70 with a start at 65 and a life expectancy of 99"},
      {69, "optionBenefit at age 67 with a start at 62 and a life expectancy of 69"},
  };
  for (const auto& c : cases) {
    Plan plan = StartUpPlan();
    plan.inputs.inflationRate = -99.9999f;
    plan.inputs.lifeExpectancy = c.lifeExpectancy;
    const std::string message = "velmora: these inputs give figures too large to compute, first " +
                                std::string(c.run) + "\n";
    for (const RunMode mode : {RunMode::kGrid, RunMode::kGridCsv}) {
      MemoryFile out, err;
      EXPECT_EQ(WriteHeadless(mode, plan, out, err), 1);
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(err.str(), message);
    }
  }
}

}  // namespace
}  // namespace velmora
