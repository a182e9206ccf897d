#include "entry/income_tax_screen.h"

#include <utility>
#include <vector>

#include "engine/deduction_floors.h"
#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// Window row r is screen row r + 3 and window column c screen column c + 2. Row 1 of
// a block (age 62, 74 or 86) is screen row 9; the sign places of Age, Earned, Other
// and Deduction are screen columns 4, 12, 20 and 28 on the left, 42, 50, 58 and 66 on
// the right.
constexpr int ScreenRow(int tableRow) {
  return tableRow + 8;
}
constexpr int kRight = 38;  // the right half starts 38 columns on
constexpr int kAgeCol = 4, kEarnedCol = 12, kOtherCol = 20, kDeductionCol = 28;

class IncomeTaxScreenTest : public EntryScreenTest {
 protected:
  // The highlighted cells of the window's interior, as (row, column), row by row.
  std::vector<std::pair<int, int>> HighlightedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (int row = 4; row <= 23; ++row)
      for (int col = 3; col <= 76; ++col)
        if (Highlighted(row, col)) cells.emplace_back(row, col);
    return cells;
  }
  // The five places after the sign of the value whose sign place is at row, col.
  static std::vector<std::pair<int, int>> CellAt(int row, int signCol) {
    std::vector<std::pair<int, int>> cells;
    for (int col = signCol + 1; col <= signCol + 5; ++col) cells.emplace_back(row, col);
    return cells;
  }
  std::string Value(int tableRow, int col, int length = 8) const {
    return term.Text(ScreenRow(tableRow), col, length);
  }
  // From the return line to a cell: down the Earned column, then right.
  void GoTo(int tableRow, int rights) { term.Press(Key::Down, tableRow).Press(Key::Right, rights); }
};

TEST_F(IncomeTaxScreenTest, OpensWithTheFloorsAndTheReturnLineHighlighted) {
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_TRUE(term.Find(" Income/Tax Data "));
  EXPECT_TRUE(term.Shows(4, 11, "Enter EARNED and OTHER Income and tax DEDUCTION data"));
  EXPECT_TRUE(
      term.Shows(5, 11, "EARNED = wages, OTHER = Interest, dividends, capital gains, etc."));
  EXPECT_TRUE(term.Shows(6, 3, "Data Is Correct - Return to Main Menu"));
  EXPECT_TRUE(term.Shows(8, 3, " Age / Earned / Other / Deduction"));
  EXPECT_TRUE(term.Shows(8, 41, " Age / Earned / Other / Deduction"));
  EXPECT_TRUE(term.Shows(
      22, 3, " Highlight item with arrow keys, Press Enter to select it, Enter new data"));
  EXPECT_EQ(Value(1, kAgeCol, 32), " 62      0       0       3800   ");
  EXPECT_EQ(Value(4, kAgeCol, 32), " 65      0       0       4750   ");
  EXPECT_EQ(Value(12, kAgeCol + kRight, 32), " 85      0       0       4750   ");
  std::vector<std::pair<int, int>> returnLine;
  for (int col = 3; col <= 40; ++col) returnLine.emplace_back(6, col);
  EXPECT_EQ(HighlightedCells(), returnLine);
}

struct FloorCase {
  const char* name;
  int16_t spouseAge, ageDifference;
  float at62, at63, at64, at65, at66, at67, at85;
};

class DeductionFloorTest : public IncomeTaxScreenTest,
                           public ::testing::WithParamInterface<FloorCase> {};

TEST_P(DeductionFloorTest, RaisesEveryDeductionToItsStandardAmount) {
  const FloorCase& c = GetParam();
  in.spouseAge = c.spouseAge;
  in.ageDifference = c.ageDifference;
  ApplyDeductionFloors(s.plan);
  const AgeTable& d = s.plan.tables.deduction;
  EXPECT_EQ(d[62], c.at62);
  EXPECT_EQ(d[63], c.at63);
  EXPECT_EQ(d[64], c.at64);
  EXPECT_EQ(d[65], c.at65);
  EXPECT_EQ(d[66], c.at66);
  EXPECT_EQ(d[67], c.at67);
  EXPECT_EQ(d[85], c.at85);
  EXPECT_EQ(d[61], 0);
  EXPECT_EQ(d[86], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeductionFloorTest,
                         ::testing::Values(FloorCase{"Single", 0, 0, 3800, 3800, 3800, 4750, 4750,
                                                     4750, 4750},
                                           FloorCase{"SpouseTwoYearsYounger", 60, 2, 6350, 6350,
                                                     6350, 7100, 7100, 7850, 7850},
                                           FloorCase{"SpouseTwoYearsOlder", 64, -2, 6350, 7100,
                                                     7100, 7850, 7850, 7850, 7850}),
                         CaseName<FloorCase>);

TEST_F(IncomeTaxScreenTest, FloorsRaiseEntriesBelowThemAndKeepTheOthers) {
  AgeTable& d = s.plan.tables.deduction;
  d[63] = 100, d[70] = 12000.5f;
  in.lifeExpectancy = 75;
  d[76] = 5;  // past the life expectancy
  ApplyDeductionFloors(s.plan);
  EXPECT_EQ(d[63], 3800);
  EXPECT_EQ(d[70], 12000.5f);
  EXPECT_EQ(d[75], 4750);
  EXPECT_EQ(d[76], 5);
}

TEST_F(IncomeTaxScreenTest, AWorkerNoLongerMarriedKeepsTheMarriedFloors) {
  in.spouseAge = 60, in.ageDifference = 2;
  ApplyDeductionFloors(s.plan);
  in.spouseAge = 0, in.ageDifference = 0;
  ApplyDeductionFloors(s.plan);
  EXPECT_EQ(s.plan.tables.deduction[62], 6350);
  EXPECT_EQ(s.plan.tables.deduction[70], 7850);
}

TEST_F(IncomeTaxScreenTest, LifeExpectancy70ShowsOnlyTheFirstBlock) {
  in.lifeExpectancy = 70;
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Value(9, kAgeCol, 3), " 70");
  EXPECT_EQ(Value(10, 3, 74), std::string(74, ' '));
  EXPECT_FALSE(term.Shows(8, 41, " Age"));
  EXPECT_EQ(s.plan.tables.deduction[71], 0);
}

TEST_F(IncomeTaxScreenTest, HighlightFollowsTheCursorOverBothBlocks) {
  struct Step {
    int downs, rights;
    int row, signCol;  // the highlighted cell afterwards
  };
  const Step steps[] = {
      {1, 0, ScreenRow(1), kEarnedCol},
      {3, 1, ScreenRow(3), kOtherCol},
      {4, 2, ScreenRow(4), kDeductionCol},
      {4, 3, ScreenRow(4), kEarnedCol + kRight},  // age 77
      {4, 5, ScreenRow(4), kDeductionCol + kRight},
      {4, 6, ScreenRow(1), kEarnedCol},  // past block 1: the Earned cell of age 62
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.rights);
    GoTo(step.downs, step.rights);
    EXPECT_FALSE(Run(IncomeTaxScreen));
    EXPECT_EQ(HighlightedCells(), CellAt(step.row, step.signCol));
  }
}

TEST_F(IncomeTaxScreenTest, EnteredEarnedIncomeAt64IsStoredAndShownInItsCell) {
  s.plan.tables.earnedIncome[64] = 1234567;  // the echo must clear the old text
  GoTo(3, 0);
  Enter("25000");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.earnedIncome[64], 25000);
  EXPECT_EQ(Value(3, kEarnedCol), " 25000  ");
  EXPECT_EQ(HighlightedCells(), CellAt(ScreenRow(3), kEarnedCol));
}

struct CellCase {
  const char* name;
  const char* typed;
  float stored;
  const char* shown;
};

class CellEntryTest : public IncomeTaxScreenTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellEntryTest, StoresTheNumberAsTyped) {
  const CellCase& c = GetParam();
  s.plan.tables.otherIncome[75] = 500;
  GoTo(2, 4);  // the Other cell of age 75
  Enter(c.typed);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.otherIncome[75], c.stored);
  EXPECT_EQ(Value(2, kOtherCol + kRight), c.shown);
  EXPECT_EQ(Value(2, kDeductionCol + kRight), " 4750   ");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellEntryTest,
    ::testing::Values(CellCase{"Decimal", "1234.5", 1234.5f, " 1234.5 "},
                      CellCase{"Negative", "-300", -300, "-300    "},
                      CellCase{"Zero", "0", 0, " 0      "}, CellCase{"Text", "abc", 0, " 0      "},
                      CellCase{"LargeInExponentForm", "2E9", 2E9f, " 2E+09  "},
                      CellCase{"LongCutByTheNextColumn", "123456789", 123456789.0f, " 1.23456"},
                      CellCase{"BeyondFloatRangeIgnored", "1E39", 500, " 500    "},
                      CellCase{"InfiniteIgnored", "1E999", 500, " 500    "},
                      CellCase{"MinusInfiniteIgnored", "-1E999", 500, " 500    "}),
    CaseName<CellCase>);

TEST_F(IncomeTaxScreenTest, EmptyEntryChangesAndPrintsNothing) {
  GoTo(1, 2);
  term.Press(Key::Enter).Press(Key::Enter);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.deduction[62], 3800);
  EXPECT_EQ(Value(1, kDeductionCol), " 3800   ");
  EXPECT_EQ(HighlightedCells(), CellAt(ScreenRow(1), kDeductionCol));
}

TEST_F(IncomeTaxScreenTest, DeductionBelowTheFloorIsRaisedOnTheNextOpening) {
  GoTo(1, 2);
  Enter("100");
  term.Press(Key::Esc);
  EXPECT_TRUE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.deduction[62], 100);
  EXPECT_EQ(Value(1, kDeductionCol), " 100    ");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.deduction[62], 3800);
  EXPECT_EQ(Value(1, kDeductionCol), " 3800   ");
}

class Block2Test : public IncomeTaxScreenTest {
 protected:
  Block2Test() { in.lifeExpectancy = 99; }
  static constexpr int kToBlock2 = 6;  // Right presses from an Earned cell of block 0
};

TEST_F(Block2Test, ShownBesideBlock1WhileTheCursorIsInIt) {
  s.plan.tables.otherIncome[97] = 77;
  GoTo(1, kToBlock2);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_TRUE(term.Shows(8, 3, " Age / Earned / Other / Deduction"));
  EXPECT_TRUE(term.Shows(8, 41, " Age / Earned / Other / Deduction"));
  EXPECT_EQ(Value(1, kAgeCol, 3), " 74");
  EXPECT_EQ(Value(12, kAgeCol, 3), " 85");
  EXPECT_EQ(Value(1, kAgeCol + kRight, 32), " 86      0       0       4750   ");
  EXPECT_EQ(Value(12, kAgeCol + kRight, 32), " 97      0       77      4750   ");
  EXPECT_EQ(HighlightedCells(), CellAt(ScreenRow(1), kEarnedCol + kRight));
  // Ages 98 and 99 have no cell; their floors are still applied.
  EXPECT_EQ(s.plan.tables.deduction[99], 4750);
}

TEST_F(Block2Test, EntryIsStoredAndShownInItsCell) {
  GoTo(3, kToBlock2 + 2);  // the Deduction cell of age 88
  Enter("9000");
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(s.plan.tables.deduction[88], 9000);
  EXPECT_EQ(Value(3, kDeductionCol + kRight), " 9000   ");
  EXPECT_EQ(Value(3, kDeductionCol), " 4750   ");  // age 76, left
  EXPECT_EQ(HighlightedCells(), CellAt(ScreenRow(3), kDeductionCol + kRight));
}

TEST_F(Block2Test, BlocksZeroAndOneComeBackWhenTheCursorLeaves) {
  const std::vector<std::pair<Key, int>> ways = {{Key::Left, 1}, {Key::Up, 2}};
  for (const auto& [key, times] : ways) {
    GoTo(1, kToBlock2);
    term.Press(key, times);
    EXPECT_FALSE(Run(IncomeTaxScreen));
    EXPECT_EQ(Value(1, kAgeCol, 3), " 62");
    EXPECT_EQ(Value(1, kAgeCol + kRight, 3), " 74");
  }
  // Down past age 97 in the Deduction column goes to the Earned cell of age 62.
  GoTo(12, kToBlock2 + 2);
  term.Press(Key::Down);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Value(1, kAgeCol, 3), " 62");
  EXPECT_EQ(HighlightedCells(), CellAt(ScreenRow(1), kEarnedCol));
}

TEST_F(Block2Test, ShorterLifeShowsBlock2OnlyToItsLastAge) {
  in.lifeExpectancy = 90;
  GoTo(2, kToBlock2);
  EXPECT_FALSE(Run(IncomeTaxScreen));
  EXPECT_EQ(Value(5, kAgeCol + kRight, 3), " 90");
  EXPECT_EQ(Value(6, kAgeCol + kRight, 35), std::string(35, ' '));
  EXPECT_EQ(Value(12, kAgeCol, 3), " 85");
}

}  // namespace
}  // namespace velmora
