// The Income and Tax screen under current law: every age of the comparison, the
// survivor's years marked and explained, the key that fills a value down, and the
// spouse's wages beside the worker's, each taken in the years its person lives in.

#include <utility>
#include <vector>

#include "entry/income_tax_screen.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// Row 1 of a block is screen row 9, as in the 1994 screen's test. A married couple's
// blocks have four values: the sign places of Age and of the worker's wages, the spouse's
// wages, Other and Deduction are columns 4, 8, 16, 24 and 32 on the left and 37 further
// on the right.
constexpr int kRight = 37;
constexpr int kAgeCol = 4, kEarnedCol = 8, kSpouseCol = 16, kOtherCol = 24, kDeductionCol = 32;
constexpr int kToBlock3 = 12;  // Right presses from the Earned cell of age 62 to that of 98

class IncomeTaxCurrentLawTest : public EntryScreenTest {
 protected:
  IncomeTaxCurrentLawTest() {
    UseRuleSet(s.plan, RuleSet::k2026);
    // The spouse, two years younger, lives to 99: the comparison runs to the worker's
    // 101, and the ages after the worker's 85 are the survivor's.
    in.spouseAge = 60;
    in.ageDifference = 2;
    in.spouseRetirementAge = 67;
    in.spouseLifeExpectancy = 99;
  }
  std::string Cell(int tableRow, int col, int length) const {
    return term.Text(tableRow + 8, col, length);
  }
};

TEST_F(IncomeTaxCurrentLawTest, KeyLineNamesTheFillKeyAndTheLegendTheMark) {
  for (RuleSet rules : {RuleSet::k2026, RuleSet::k2027}) {
    UseRuleSet(s.plan, rules);
    EXPECT_FALSE(Run(IncomeTaxScreen));
    EXPECT_TRUE(term.Shows(21, 4, "S = the survivor's years, after your life expectancy"));
    EXPECT_TRUE(
        term.Shows(22, 3, " Arrows move, Enter types a value, F copies it to every later age"));
  }
  // A worker who outlives the spouse has no survivor's years, and no legend.
  in.spouseLifeExpectancy = 80;
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_FALSE(term.Find("survivor's years"));
}

TEST_F(IncomeTaxCurrentLawTest, TableRunsToTheLastAgeWithTheSurvivorsAgesMarked) {
  term.Press(Key::Down).Press(Key::Right, kToBlock3);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Cell(1, kAgeCol, 3), "S86");
  EXPECT_EQ(Cell(12, kAgeCol, 3), "S97");
  EXPECT_EQ(Cell(1, kAgeCol + kRight, 3), "S98");
  EXPECT_EQ(Cell(4, kAgeCol + kRight, 4), "S101");
  EXPECT_EQ(Cell(5, kAgeCol + kRight, 32), std::string(32, ' '));
  // The worker's own years are not marked.
  term.Press(Key::Down).Press(Key::Right, 4);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Cell(12, kAgeCol + kRight, 3), " 85");
  // Down past 101 in the last block's Deduction column goes back to 62.
  term.Press(Key::Down).Press(Key::Right, kToBlock3 + 3).Press(Key::Down, 4);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Cell(1, kAgeCol, 3), " 62");
}

// The floors of the survivor's years are single, with the 65-and-over amount at the
// survivor's age: 16,100 + 2,050; up to and including the year of the first death (the
// worker's, in January of the year of 86: IRC 6013(a)(2)), joint: 32,200 + 2 x 1,650.
TEST_F(IncomeTaxCurrentLawTest, SurvivorsYearsTakeTheSingleFloorsAtTheSurvivorsAge) {
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.deduction[85], 35500);
  EXPECT_EQ(s.plan.tables.deduction[86], 35500);
  EXPECT_EQ(s.plan.tables.deduction[87], 18150);
  EXPECT_EQ(s.plan.tables.deduction[101], 18150);
  EXPECT_EQ(s.plan.tables.deduction[102], 0);
}

TEST_F(IncomeTaxCurrentLawTest, FCopiesTheHighlightedValueToEveryLaterAge) {
  term.Press(Key::Down, 3).Press(Key::Right, 2);  // Other at 64
  Enter("5000");
  term.Type("f");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  const AgeTable& other = s.plan.tables.otherIncome;
  EXPECT_EQ(other[63], 0);
  for (int age : {64, 65, 85, 86, 101}) EXPECT_EQ(other[age], 5000) << age;
  EXPECT_EQ(other[102], 0);
  EXPECT_EQ(Cell(12, kOtherCol, 8), " 5000   ");
  EXPECT_EQ(Cell(1, kOtherCol + kRight, 8), " 5000   ");
  // On the return line F copies nothing; capital F works as well as f.
  s.plan.tables.otherIncome = {};
  term.Type("F").Press(Key::Down, 4).Press(Key::Right, 2);  // Other at 65
  Enter("7");
  term.Type("F");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.otherIncome[64], 0);
  EXPECT_EQ(s.plan.tables.otherIncome[65], 7);
  EXPECT_EQ(s.plan.tables.otherIncome[101], 7);
}

// The 1994 screen has no fill key: F is a key it passes over.
TEST_F(IncomeTaxCurrentLawTest, The1994ScreenPassesFOver) {
  UseRuleSet(s.plan, RuleSet::k1994);
  in.spouseAge = 0;
  term.Press(Key::Down, 3).Press(Key::Right);
  Enter("5000");
  term.Type("f");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.otherIncome[64], 5000);
  EXPECT_EQ(s.plan.tables.otherIncome[65], 0);
  EXPECT_TRUE(term.Shows(
      22, 3, " Highlight item with arrow keys, Press Enter to select it, Enter new data"));
}

}  // namespace
}  // namespace velmora
