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
// rules, and ends with the verdict; every line between is the report of the same
// figures as before.
TEST_F(ReportLinesTest, CurrentLawAddsTitleRulesAndVerdict) {
  RunCalculation(plan);
  const std::vector<std::string> of1994 = ReportLines(plan, {"24 December 2026", "plan.json"});
  EXPECT_EQ(of1994.front(), "");
  plan.inputs.rules = RuleSet::k2026;
  const std::vector<std::string> of2026 = ReportLines(plan, {"24 December 2026", "plan.json"});
  ASSERT_EQ(of2026.size(), of1994.size() + 4);
  EXPECT_EQ(of2026[0], "Velmora report of 24 December 2026, plan plan.json");
  EXPECT_EQ(of2026[1], "Rules of 2026: Social Security and federal income tax as in force in 2026");
  EXPECT_EQ(std::vector<std::string>(of2026.begin() + 2, of2026.end() - 2), of1994);
  EXPECT_EQ(of2026[of2026.size() - 2], "");
  EXPECT_EQ(of2026.back(), "A start at 65 is the BASE CASE itself.");
  EXPECT_EQ(ReportLines(plan, {"1 March 2027", ""}).front(), "Velmora report of 1 March 2027");
}

}  // namespace
}  // namespace velmora
