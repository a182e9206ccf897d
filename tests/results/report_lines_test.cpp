#include "results/report_lines.h"

#include <gtest/gtest.h>

#include "engine/calculation.h"
#include "results/comparison_columns.h"

namespace velmora {
namespace {

constexpr size_t kInputAndHeadingLines = 21;

// A data line: the label padded to 49 characters, then the values from column 50.
std::string DataLine(const std::string& label, const std::string& values) {
  return label + std::string(49 - label.size(), ' ') + values;
}

class ReportLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultInputs(plan);
    UseRuleSet(plan, RuleSet::k1994);
  }
  // The lines of the age rows, after the input data and the heading and before the
  // five closing lines.
  std::vector<std::string> TableLines() const {
    const std::vector<std::string> lines = ReportLines(plan);
    return {lines.begin() + kInputAndHeadingLines, lines.end() - 5};
  }
  Plan plan;
  PlanInputs& in = plan.inputs;
};

TEST_F(ReportLinesTest, InputDataAndHeadingOfTheDefaults) {
  const std::vector<std::string> expected{
      "",
      "",
      "",
      "",
      "",
      "Your Input Data" + std::string(34, ' ') + "Self Spouse",
      "",
      DataLine("Current Age", " 62  0 "),
      DataLine("Retirement Age", " 65  0 "),
      DataLine("Life Expectancy", " 85  0 "),
      DataLine("Your Soc Sec BASE monthly payment, $", " 1000  0 "),
      "Interest rate on early receipt of benefits, %/yr  3 ",
      DataLine("Inflation rate, %/yr", " 3 "),
      DataLine("Annual Cost of Living Adjustment (COLA), %/yr", " 3 "),
      DataLine("Penalty for early start, $/mo", " 0  0 "),
      DataLine("Benefit for late start, $/mo", " 0   NA"),
      "",
      "",
      "                   ---- BASE CASE ---- ---- OPTION CASE---- --- DIFFERENCE ---",
      "Your   Income      SocSec Income Net     SocSec Income Net   Annual Cumulative",
      "Age Earned Other   w/COLA  Tax  Income   w/COLA  Tax  Income        + Interest",
  };
  const std::vector<std::string> lines = ReportLines(plan);
  ASSERT_GE(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(lines[5].find("Self"), 49u);
}

TEST_F(ReportLinesTest, OneLinePerAgeThenTheClosingLines) {
  const std::vector<std::string> lines = ReportLines(plan);
  EXPECT_EQ(lines.size(), kInputAndHeadingLines + 24 + 5);
  const std::vector<std::string> closing(lines.end() - 5, lines.end());
  EXPECT_EQ(closing,
            (std::vector<std::string>{
                "",
                "The last column shows whether you are ahead (positive values) or behind",
                "(negative values) relative to the Base Case for your normal retirement age.",
                "",
                "The year in which this value passes through zero is your breakeven year.",
            }));
  const std::vector<std::string> table = TableLines();
  EXPECT_EQ(table.front().substr(0, 3), " 62");
  EXPECT_EQ(table.back().substr(0, 3), " 85");
}

TEST_F(ReportLinesTest, ValuesStartAtTheirColumnsWithoutTrailingBlanks) {
  AgeTables& t = plan.tables;
  t.earnedIncome[62] = 2000.5f;
  t.otherIncome[62] = 150;
  t.baseBenefit[62] = 12000;
  t.baseTax[62] = 1234;
  t.baseNetIncome[62] = 12916.5f;
  t.optionBenefit[62] = 9600;
  t.optionTax[62] = 674;
  t.optionNetIncome[62] = 1076.5f;  // ends just before the next column: no blank between
  t.yearlyDifference[62] = -11840;
  t.cumulativeWithInterest[62] = -288;
  EXPECT_EQ(TableLines().front(),
            " 62 2000.5 150     12000  1234  12916.5  9600   674   1076.5-11840  -288");
}

TEST_F(ReportLinesTest, SpouseBaseIsHalfTheWorkersRoundedToEven) {
  const struct {
    int16_t base;
    const char* values;
  } cases[] = {{1001, " 1001  500 "}, {1003, " 1003  502 "}, {1000, " 1000  500 "}, {-3, "-3 -2 "}};
  in.spouseAge = 60;
  in.spouseRetirementAge = 62;
  in.spouseLifeExpectancy = 80;
  in.ageDifference = 2;
  in.spouseEarlyReduction = -125;
  for (const auto& c : cases) {
    in.monthlyBenefit = c.base;
    const std::vector<std::string> lines = ReportLines(plan);
    EXPECT_EQ(lines[10], DataLine("Your Soc Sec BASE monthly payment, $", c.values)) << c.base;
    EXPECT_EQ(lines[7], DataLine("Current Age", " 62  60 "));
    EXPECT_EQ(lines[8], DataLine("Retirement Age", " 65  62 "));
    EXPECT_EQ(lines[9], DataLine("Life Expectancy", " 85  80 "));
    EXPECT_EQ(lines[14], DataLine("Penalty for early start, $/mo", " 0 -125 "));
    EXPECT_EQ(lines[15], DataLine("Benefit for late start, $/mo", " 0   NA"));
  }
}

TEST_F(ReportLinesTest, ValuePastTheNextColumnContinuesTheRowOnANewLine) {
  plan.tables.earnedIncome[62] = 1000000;
  plan.tables.otherIncome[62] = 7;
  plan.tables.cumulativeWithInterest[62] = 5;
  const std::vector<std::string> table = TableLines();
  ASSERT_EQ(table.size(), 25u);
  EXPECT_EQ(table[0], " 62 1000000");
  EXPECT_EQ(table[1], "           7       0      0     0        0      0     0      0       5");
  EXPECT_EQ(table[2].substr(0, 3), " 63");
}

TEST_F(ReportLinesTest, AgesOfOneHundredAndMoreStandAloneOnTheirLine) {
  in.spouseAge = 40;
  in.spouseRetirementAge = 62;
  in.spouseLifeExpectancy = 80;
  in.ageDifference = 22;  // the spouse lives to the worker's age 102
  const std::vector<std::string> table = TableLines();
  ASSERT_EQ(table.size(), 38u + 2 * 3);
  EXPECT_EQ(table[37], " 99 0      0       0      0     0        0      0     0      0       0");
  for (int age : {100, 101, 102}) {
    const size_t at = 38 + 2 * (age - 100);
    EXPECT_EQ(table[at], " " + std::to_string(age));
    EXPECT_EQ(table[at + 1],
              "    0      0       0      0     0        0      0     0      0       0");
  }
}

// Under current law the report begins with its title line and the line that names the
// rules, tells the start after the input data, writes each row's year before its age with
// the values further right, and ends with the verdict. Today is January 2027; the worker
// of 62 without a date of birth is born on 2 January 1965, so the row of 62 is 2027's and
// the start at 65 is in January 2030.
TEST_F(ReportLinesTest, CurrentLawNamesItsRulesTheStartTheYearsAndTheVerdict) {
  setenv("SOURCE_DATE_EPOCH", "1798761600", 1);  // 1 January 2027
  UseRuleSet(plan, RuleSet::k2027);
  plan.tables.earnedIncome[62] = 18000;
  RunCalculation(plan);
  const std::vector<std::string> lines = ReportLines(plan, {"24 December 2026", "plan.json"});
  EXPECT_EQ(lines[0], "Velmora report of 24 December 2026, plan plan.json");
  EXPECT_EQ(lines[1], "Rules of 2027: Social Security and federal income tax as in force in 2027");
  const std::vector<std::string> expected{
      DataLine("Benefit for late start, $/mo", " 0   NA"),
      "Your start: 65, January 2030",
      "",
      // $1,000 at 67; at 65, 24 months early, 24 x 5/9 % off: $866.67, paid as $866.
      "Paid a month in today's dollars, from the start:",
      "                    Start                Own",
      "BASE CASE   You     67                 1,000",
      "OPTION CASE You     65                   866",
      "",
      "",
      "                      ---- BASE CASE ---- --- OPTION CASE --- -- DIFFERENCE --",
      "    Your    Income     SocSec Income Net   SocSec Income Net Annual Cumulative",
      "Year Age Earned Other  w/COLA  Tax  Income w/COLA  Tax  Income      + Interest",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 17, lines.begin() + 29), expected);
  ASSERT_GT(lines.size(), 32u);
  EXPECT_TRUE(
      lines[29].starts_with("2027  62 18000  0      0      1904  16096  0      1904  16096  "))
      << lines[29];
  EXPECT_TRUE(lines[31].starts_with("2029  64 0      0      0      0     0      0 ")) << lines[31];
  EXPECT_TRUE(lines[32].starts_with("2030  65 0      0      0      0     0      ")) << lines[32];
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_TRUE(lines.back().starts_with("Your optional case is better until your age "))
      << lines.back();
  EXPECT_TRUE(lines.back().ends_with(
      ", in " + std::to_string(1965 + static_cast<int>(plan.inputs.breakevenAge)) + "."))
      << lines.back();
  EXPECT_EQ(ReportLines(plan, {"1 March 2027", ""}).front(), "Velmora report of 1 March 2027");
  unsetenv("SOURCE_DATE_EPOCH");
}

}  // namespace
}  // namespace velmora
