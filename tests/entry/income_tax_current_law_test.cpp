// The Income and Tax screen under current law: every age of the comparison, the
// survivor's years marked and explained, the key that fills a value down, and the
// spouse's wages beside the worker's, each taken in the years its person lives in.

#include <cstring>
#include <string>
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
  // The highlighted places of the table's rows.
  std::vector<std::pair<int, int>> HighlightedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (int row = 9; row <= 20; ++row)
      for (int col = 3; col <= 76; ++col)
        if (Highlighted(row, col)) cells.emplace_back(row, col);
    return cells;
  }
  // The five places after the sign of the value of tableRow whose sign place is signCol.
  static std::vector<std::pair<int, int>> CellAt(int tableRow, int signCol) {
    std::vector<std::pair<int, int>> cells;
    for (int col = signCol + 1; col <= signCol + 5; ++col) cells.emplace_back(tableRow + 8, col);
    return cells;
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
  // Down stops at 101 in the last block's Deduction column.
  term.Press(Key::Down).Press(Key::Right, kToBlock3 + 3).Press(Key::Down, 4);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Cell(1, kAgeCol, 3), "S86");
  EXPECT_EQ(HighlightedCells(), CellAt(4, kDeductionCol + kRight));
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

struct HeaderCase {
  const char* name;
  RuleSet rules;
  int16_t spouseAge;
  bool spouseColumn;
};

class TableHeaderTest : public IncomeTaxCurrentLawTest,
                        public ::testing::WithParamInterface<HeaderCase> {};

// Only a married couple under current law has the spouse's column; the 1994 screen and a
// single worker's keep the three values of the 1994 layout.
TEST_P(TableHeaderTest, NamesTheSpousesWagesOnlyForACoupleUnderCurrentLaw) {
  const HeaderCase& c = GetParam();
  UseRuleSet(s.plan, c.rules);
  in.spouseAge = c.spouseAge;
  EXPECT_FALSE(Run(IncomeTaxScreen));
  if (c.spouseColumn) {
    for (int col : {3, 3 + kRight}) {
      EXPECT_TRUE(term.Shows(7, col, "      Your    Spouse's"));
      EXPECT_TRUE(term.Shows(8, col, " Age  wages   wages  Other Deduction"));
    }
    EXPECT_EQ(Cell(1, kAgeCol, 29), " 62  0       0       0       ");
  } else {
    EXPECT_EQ(term.Text(7, 3, 74), std::string(74, ' '));
    EXPECT_TRUE(term.Shows(8, 3, " Age / Earned / Other / Deduction"));
    EXPECT_TRUE(term.Shows(8, 41, " Age / Earned / Other / Deduction"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TableHeaderTest,
                         ::testing::Values(HeaderCase{"Married2026", RuleSet::k2026, 60, true},
                                           HeaderCase{"Married2027", RuleSet::k2027, 60, true},
                                           HeaderCase{"Single2026", RuleSet::k2026, 0, false},
                                           HeaderCase{"Married1994", RuleSet::k1994, 60, false}),
                         CaseName<HeaderCase>);

TEST_F(IncomeTaxCurrentLawTest, SpousesWagesAreStoredAtTheirAgeAndShownInTheirColumn) {
  term.Press(Key::Down, 3).Press(Key::Right);  // the spouse's wages at 64
  Enter("30000");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.spouseEarnedIncome[64], 30000);
  EXPECT_EQ(s.plan.tables.earnedIncome[64], 0);
  EXPECT_EQ(s.plan.tables.spouseEarnedIncome[63], 0);
  EXPECT_EQ(Cell(3, kEarnedCol, 24), " 0       30000   0      ");
  EXPECT_EQ(HighlightedCells(), CellAt(3, kSpouseCol));
  // In the survivor's years the spouse's column still takes wages: at 90, in block 2.
  term.Press(Key::Down, 5).Press(Key::Right, 9);
  Enter("8000");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.spouseEarnedIncome[90], 8000);
  EXPECT_EQ(Cell(5, kSpouseCol + kRight, 8), " 8000   ");
  EXPECT_EQ(HighlightedCells(), CellAt(5, kSpouseCol + kRight));
}

struct HighlightCase {
  const char* name;
  int downs, rights;
  int tableRow, signCol;  // the highlighted cell afterwards
};

class SpouseColumnCursorTest : public IncomeTaxCurrentLawTest,
                               public ::testing::WithParamInterface<HighlightCase> {};

// Right and Left go through the four columns as through the 1994 three, over the gap
// between blocks.
TEST_P(SpouseColumnCursorTest, HighlightsTheCellTheArrowsReach) {
  const HighlightCase& c = GetParam();
  term.Press(Key::Down, c.downs).Press(Key::Right, c.rights);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(HighlightedCells(), CellAt(c.tableRow, c.signCol));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpouseColumnCursorTest,
    ::testing::Values(HighlightCase{"Earned", 1, 0, 1, kEarnedCol},
                      HighlightCase{"Spouse", 2, 1, 2, kSpouseCol},
                      HighlightCase{"Other", 2, 2, 2, kOtherCol},
                      HighlightCase{"Deduction", 2, 3, 2, kDeductionCol},
                      HighlightCase{"OverTheGapToEarnedOf75", 2, 4, 2, kEarnedCol + kRight},
                      HighlightCase{"SpouseOf75", 2, 5, 2, kSpouseCol + kRight}),
    CaseName<HighlightCase>);

struct KeyWalkCase {
  const char* name;
  std::vector<std::pair<Key, int>> presses;  // each key with how many times it is pressed
  int tableRow, signCol;                     // the highlighted cell afterwards
  const char* age;                           // as its row shows it
};

class KeyWalkTest : public IncomeTaxCurrentLawTest,
                    public ::testing::WithParamInterface<KeyWalkCase> {};

// The rows run through the ages, the blocks one after another, the survivor's years (86
// to 101) after the worker's: Down from the foot of a block goes on to the next age in
// the same column, never to the top of the next column.
TEST_P(KeyWalkTest, LandsOnTheCellOfTheAgeReached) {
  const KeyWalkCase& c = GetParam();
  for (const auto& [key, times] : c.presses) term.Press(key, times);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(HighlightedCells(), CellAt(c.tableRow, c.signCol));
  const int ageCol = c.signCol < kRight ? kAgeCol : kAgeCol + kRight;
  EXPECT_EQ(Cell(c.tableRow, ageCol, 4), c.age);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyWalkTest,
    ::testing::Values(
        KeyWalkCase{"FourteenDownsFromOtherOf62ToOtherOf76",
                    {{Key::Down, 1}, {Key::Right, 2}, {Key::Down, 14}},
                    3,
                    kOtherCol + kRight,
                    " 76 "},
        KeyWalkCase{
            "DownFromEarnedOf73ToEarnedOf74", {{Key::Down, 13}}, 1, kEarnedCol + kRight, " 74 "},
        KeyWalkCase{"UpFromEarnedOf74ToEarnedOf73",
                    {{Key::Down, 1}, {Key::PgDn, 1}, {Key::Up, 1}},
                    12,
                    kEarnedCol,
                    " 73 "},
        KeyWalkCase{
            "PgDnFrom62To74", {{Key::Down, 1}, {Key::PgDn, 1}}, 1, kEarnedCol + kRight, " 74 "},
        KeyWalkCase{"DownFromDeductionOf85ToTheSurvivorsFirstYear",
                    {{Key::Down, 1}, {Key::Right, 3}, {Key::PgDn, 1}, {Key::Down, 12}},
                    1,
                    kDeductionCol + kRight,
                    "S86 "},
        KeyWalkCase{"PgDnTwiceToTheSurvivorsYears",
                    {{Key::Down, 1}, {Key::Right, 1}, {Key::PgDn, 2}},
                    1,
                    kSpouseCol + kRight,
                    "S86 "},
        KeyWalkCase{"PgDnStopsAtTheLastAge",
                    {{Key::Down, 1}, {Key::PgDn, 5}},
                    4,
                    kEarnedCol + kRight,
                    "S101"},
        KeyWalkCase{"PgUpFrom86To74",
                    {{Key::Down, 1}, {Key::PgDn, 2}, {Key::PgUp, 1}},
                    1,
                    kEarnedCol + kRight,
                    " 74 "},
        KeyWalkCase{"EndToTheLastAge",
                    {{Key::Down, 1}, {Key::Right, 2}, {Key::End, 1}},
                    4,
                    kOtherCol + kRight,
                    "S101"},
        KeyWalkCase{"HomeBackToTheFirstAge",
                    {{Key::Down, 1}, {Key::End, 1}, {Key::Right, 1}, {Key::Home, 1}},
                    1,
                    kSpouseCol,
                    " 62 "}),
    CaseName<KeyWalkCase>);

struct CaptionCase {
  const char* name;
  AgeTable AgeTables::*table;
  int age;
  float value;
  std::vector<std::pair<Key, int>> presses;  // from the return line to the cell
  const char* caption;
};

class EntryCaptionTest : public IncomeTaxCurrentLawTest,
                         public ::testing::WithParamInterface<CaptionCase> {};

// The entry box (from screen row 22, the caption from column 13) names the cell it
// changes and the value an empty entry keeps.
TEST_P(EntryCaptionTest, NamesTheCellAndItsValueNow) {
  const CaptionCase& c = GetParam();
  EXPECT_FALSE(Run(IncomeTaxScreen));  // the floors are set as the screen opens
  (s.plan.tables.*c.table)[c.age] = c.value;
  for (const auto& [key, times] : c.presses) term.Press(key, times);
  term.Press(Key::Enter);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(term.Text(22, 13, 52), c.caption + std::string(52 - strlen(c.caption), ' '));
  EXPECT_FALSE(term.Find("Enter data and/or press ENTER"));
}

INSTANTIATE_TEST_SUITE_P(Cases, EntryCaptionTest,
                         ::testing::Values(CaptionCase{"OtherIncomeAt64",
                                                       &AgeTables::otherIncome,
                                                       64,
                                                       4000,
                                                       {{Key::Down, 3}, {Key::Right, 2}},
                                                       "Other income at 64, now $4,000"},
                                           CaptionCase{"YourWagesWithCents",
                                                       &AgeTables::earnedIncome,
                                                       62,
                                                       52500.5f,
                                                       {{Key::Down, 1}},
                                                       "Your wages at 62, now $52500.5"},
                                           CaptionCase{"SpousesWagesAt75",
                                                       &AgeTables::spouseEarnedIncome,
                                                       75,
                                                       1234567,
                                                       {{Key::Down, 2}, {Key::Right, 5}},
                                                       "Your spouse's wages at 75, now $1,234,567"},
                                           CaptionCase{"ALossAt63",
                                                       &AgeTables::otherIncome,
                                                       63,
                                                       -250,
                                                       {{Key::Down, 2}, {Key::Right, 2}},
                                                       "Other income at 63, now -$250"},
                                           CaptionCase{
                                               "TheSurvivorsDeductionAt86",
                                               &AgeTables::deduction,
                                               86,
                                               35500,
                                               {{Key::Down, 1}, {Key::PgDn, 2}, {Key::Right, 3}},
                                               "Deduction at 86, now $35,500"}),
                         CaseName<CaptionCase>);

// A single worker's wages are the Earned column's.
TEST_F(IncomeTaxCurrentLawTest, ASingleWorkersBoxNamesEarnedIncome) {
  in.spouseAge = 0;
  term.Press(Key::Down).Press(Key::Enter);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_TRUE(term.Shows(22, 13, "Earned income at 62, now $0 "));
}

// Left moves back over the columns the Right presses went over.
TEST_F(IncomeTaxCurrentLawTest, LeftRetracesTheRightPresses) {
  term.Press(Key::Down, 2).Press(Key::Right, 6).Press(Key::Left, 3);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(HighlightedCells(), CellAt(2, kDeductionCol));
}

// The worker dies in January of the year of 86 (born 2 January, life expectancy 85): the
// worker's wages count up to that year, the spouse's (of a spouse who lives to 99) to the
// table's end.
TEST_F(IncomeTaxCurrentLawTest, AColumnTakesWagesOnlyInTheYearsItsPersonLivesIn) {
  term.Press(Key::Down, 2).Press(Key::Right, 8);  // the worker's wages at 87
  Enter("5000");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.earnedIncome[87], 0);
  EXPECT_EQ(Cell(1, kEarnedCol + kRight, 8), " 0      ");  // 86
  EXPECT_EQ(Cell(2, kEarnedCol + kRight, 8), std::string(8, ' '));
  EXPECT_TRUE(term.Shows(21, 4, "Your wages count only in the years you live in."));
  EXPECT_FALSE(term.Find("Enter data and/or press ENTER"));
  // The next key brings the legend back.
  term.Press(Key::Down, 2).Press(Key::Right, 8).Press(Key::Enter).Press(Key::Up);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_TRUE(term.Shows(21, 4, "S = the survivor's years, after your life expectancy"));
  // A spouse who dies first, at 80 in the year of the worker's 83: the worker lives on
  // to 85, and the spouse's column is empty from 84.
  in.spouseLifeExpectancy = 80;
  term.Press(Key::Down, 11).Press(Key::Right, 5).Press(Key::Enter);  // the spouse at 84
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Cell(10, kSpouseCol + kRight, 8), " 0      ");  // 83
  EXPECT_EQ(Cell(11, kSpouseCol + kRight, 8), std::string(8, ' '));
  EXPECT_EQ(Cell(11, kEarnedCol + kRight, 8), " 0      ");
  EXPECT_TRUE(
      term.Shows(21, 4, "Your spouse's wages count only in the years your spouse lives in."));
}

// F copies a person's wages to the later years that person lives in, and to none after.
TEST_F(IncomeTaxCurrentLawTest, FCopiesWagesToTheYearsTheirPersonLivesIn) {
  term.Press(Key::Down);
  Enter("40000");
  term.Type("f").Press(Key::Right);
  Enter("20000");
  term.Type("f");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  const AgeTables& t = s.plan.tables;
  for (int age : {62, 70, 85, 86}) EXPECT_EQ(t.earnedIncome[age], 40000) << age;
  EXPECT_EQ(t.earnedIncome[87], 0);
  EXPECT_EQ(t.earnedIncome[101], 0);
  for (int age : {62, 86, 87, 101}) EXPECT_EQ(t.spouseEarnedIncome[age], 20000) << age;
  EXPECT_EQ(t.spouseEarnedIncome[102], 0);
  // F on a cell that takes no wages copies nothing.
  term.Press(Key::Down, 2).Press(Key::Right, 8).Type("f");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.earnedIncome[88], 0);
  EXPECT_TRUE(term.Shows(21, 4, "Your wages count only in the years you live in."));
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
