#include "entry/income_table_cursor.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The tables of every rule set start at 62.
constexpr int kFirstAge = 62;

struct MoveCase {
  const char* name;
  int lifeExpectancy;
  TableCursor from;
  TableMove move;
  TableCursor to;
};

class TableCursorTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(TableCursorTest, Moves) {
  const MoveCase& c = GetParam();
  const TableCursor to = MoveTableCursor(c.from, c.move, kFirstAge, c.lifeExpectancy);
  EXPECT_EQ(to.row, c.to.row);
  EXPECT_EQ(to.column, c.to.column);
}

using enum TableMove;

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCursorTest,
    ::testing::Values(
        // The return line.
        MoveCase{"UpOnTheReturnLineStays", 85, {0, 0}, kUp, {0, 0}},
        MoveCase{"RightOnTheReturnLineStays", 85, {0, 0}, kRight, {0, 0}},
        MoveCase{"LeftOnTheReturnLineStays", 85, {0, 0}, kLeft, {0, 0}},
        MoveCase{"DownFromTheReturnLine", 85, {0, 0}, kDown, {1, 0}},
        MoveCase{"UpFromRow1", 85, {1, 5}, kUp, {0, 0}},
        // Within a block.
        MoveCase{"LeftOnTheEarnedColumnStays", 85, {3, 0}, kLeft, {3, 0}},
        MoveCase{"Down", 85, {3, 1}, kDown, {4, 1}},
        MoveCase{"NoMoveStays", 85, {7, 5}, kNone, {7, 5}},
        // Life expectancy 70: only block 0, down to row 9.
        MoveCase{"FootOfEarnedAt70ToOtherOf62", 70, {9, 0}, kDown, {1, 1}},
        MoveCase{"RightFromDeductionOfRow1At70", 70, {1, 2}, kRight, {1, 0}},
        MoveCase{"RightFromDeductionOfRow9At70", 70, {9, 2}, kRight, {1, 0}},
        // Life expectancy 85: blocks 0 and 1.
        MoveCase{"RightOverTheGapToAge77", 85, {4, 2}, kRight, {4, 4}},
        MoveCase{"LeftOverTheGapBack", 85, {4, 4}, kLeft, {4, 2}},
        MoveCase{"RightFromDeductionOfBlock1ToAge62", 85, {4, 6}, kRight, {1, 0}},
        MoveCase{"FootOfDeductionOf85ToAge62", 85, {12, 6}, kDown, {1, 0}},
        MoveCase{"FootOfDeductionOf73ToEarnedOf74", 85, {12, 2}, kDown, {1, 4}},
        MoveCase{"FootOfEarnedOf73", 85, {12, 0}, kDown, {1, 1}},
        // Life expectancy 80: age 85 is past it.
        MoveCase{"RightFromDeductionOf73PastTheLastAge", 80, {12, 2}, kRight, {1, 0}},
        MoveCase{"RightFromDeductionOf68ToAge80", 80, {7, 2}, kRight, {7, 4}},
        MoveCase{"FootOfOtherOf80", 80, {7, 5}, kDown, {1, 6}},
        // Block 2, ages 86 to 97, reached when the worker lives past 85.
        MoveCase{"RightIntoBlock2", 99, {5, 6}, kRight, {5, 8}},
        MoveCase{"LeftOutOfBlock2", 99, {5, 8}, kLeft, {5, 6}},
        MoveCase{"UpFromBlock2", 99, {1, 9}, kUp, {0, 0}},
        MoveCase{"FootOfDeductionOf85IntoBlock2", 99, {12, 6}, kDown, {1, 8}},
        MoveCase{"FootOfEarnedOf97", 99, {12, 8}, kDown, {1, 9}},
        MoveCase{"FootOfDeductionOf97ToAge62", 99, {12, 10}, kDown, {1, 0}},
        MoveCase{"RightFromDeductionOfBlock2WrapsToEarned", 99, {5, 10}, kRight, {5, 0}},
        MoveCase{"FootOfEarnedOf90", 90, {5, 8}, kDown, {1, 9}},
        MoveCase{"RightIntoBlock2AtAge88", 90, {3, 6}, kRight, {3, 8}},
        MoveCase{"RightIntoBlock2PastTheLastAge", 90, {6, 6}, kRight, {1, 0}},
        // A worker who dies before 62 has no table, but the return line stays reachable.
        MoveCase{"NoTableUpToTheReturnLine", 60, {1, 0}, kUp, {0, 0}},
        MoveCase{"NoTableReturnLineStays", 60, {0, 0}, kNone, {0, 0}},
        MoveCase{"NoTableDown", 60, {0, 0}, kDown, {1, 0}}),
    [](const ::testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.name); });

// A married couple's table under current law: four values a block (Earned, the spouse's
// wages, Other, Deduction), the gaps at columns 4, 9, 14, and a fourth block of ages 98 on.
class TableCursorWithSpouseTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(TableCursorWithSpouseTest, Moves) {
  const MoveCase& c = GetParam();
  const TableCursor to =
      MoveTableCursor(c.from, c.move, kFirstAge, c.lifeExpectancy, 4, kValuesWithSpouse);
  EXPECT_EQ(to, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCursorWithSpouseTest,
    ::testing::Values(MoveCase{"RightFromEarnedToSpouse", 101, {3, 0}, kRight, {3, 1}},
                      MoveCase{"RightFromDeductionOverTheGap", 101, {3, 3}, kRight, {3, 5}},
                      MoveCase{"LeftOverTheGapBack", 101, {3, 5}, kLeft, {3, 3}},
                      MoveCase{"FootOfSpouseOf73ToOther", 101, {12, 1}, kDown, {1, 2}},
                      MoveCase{"FootOfDeductionOf73ToEarnedOf74", 101, {12, 3}, kDown, {1, 5}},
                      MoveCase{"IntoBlock3At98", 101, {1, 13}, kRight, {1, 15}},
                      MoveCase{"FootOfSpouseOf101", 101, {4, 16}, kDown, {1, 17}},
                      MoveCase{"RightFromTheLastDeductionWraps", 101, {2, 18}, kRight, {2, 0}},
                      MoveCase{"RightPastTheLastAge", 101, {6, 13}, kRight, {1, 0}}),
    [](const ::testing::TestParamInfo<MoveCase>& c) { return std::string(c.param.name); });

// Under current law the rows follow the ages. A couple's table of ages 62 to 101 (four
// values a block, the gaps at 4, 9 and 14) and a single worker's of 62 to 90.
constexpr TableExtent kCouple{kFirstAge, 101, 4, kValuesWithSpouse};
constexpr TableExtent kSingle{kFirstAge, 90, 3, kValuesOf1994};

struct AgeMoveCase {
  const char* name;
  TableExtent extent;
  TableCursor from;
  TableMove move;
  TableCursor to;
};

class TableCursorByAgeTest : public ::testing::TestWithParam<AgeMoveCase> {};

TEST_P(TableCursorByAgeTest, Moves) {
  const AgeMoveCase& c = GetParam();
  EXPECT_EQ(MoveTableCursorByAge(c.from, c.move, c.extent), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCursorByAgeTest,
    ::testing::Values(
        AgeMoveCase{"DownFromTheReturnLineTo62", kCouple, {0, 0}, kDown, {1, 0}},
        AgeMoveCase{"DownWithinABlock", kCouple, {3, 2}, kDown, {4, 2}},
        AgeMoveCase{"DownFromOtherOf73ToOtherOf74", kCouple, {12, 2}, kDown, {1, 7}},
        AgeMoveCase{"DownFromDeductionOf85ToDeductionOf86", kCouple, {12, 8}, kDown, {1, 13}},
        AgeMoveCase{"DownFromEarnedOf97To98", kCouple, {12, 10}, kDown, {1, 15}},
        AgeMoveCase{"DownStopsAtTheLastAge", kCouple, {4, 18}, kDown, {4, 18}},
        AgeMoveCase{"UpFromTheTopOfABlockToTheFootOfTheOneBefore", kCouple, {1, 6}, kUp, {12, 1}},
        AgeMoveCase{"UpFrom62ToTheReturnLine", kCouple, {1, 3}, kUp, {0, 0}},
        AgeMoveCase{"UpOnTheReturnLineStays", kCouple, {0, 0}, kUp, {0, 0}},
        AgeMoveCase{"PageDownTwelveAges", kCouple, {5, 1}, kPageDown, {5, 6}},
        AgeMoveCase{"PageDownFromTheReturnLineTo73", kCouple, {0, 0}, kPageDown, {12, 0}},
        AgeMoveCase{"PageDownStopsAtTheLastAge", kCouple, {1, 17}, kPageDown, {4, 17}},
        AgeMoveCase{"PageUpTwelveAges", kCouple, {5, 13}, kPageUp, {5, 8}},
        AgeMoveCase{"PageUpStopsAt62", kCouple, {9, 2}, kPageUp, {1, 2}},
        AgeMoveCase{"PageUpFrom62ToTheReturnLine", kCouple, {1, 2}, kPageUp, {0, 0}},
        AgeMoveCase{"HomeToTheFirstAge", kCouple, {3, 16}, kHome, {1, 1}},
        AgeMoveCase{"EndToTheLastAge", kCouple, {2, 3}, kEnd, {4, 18}},
        AgeMoveCase{"EndFromTheReturnLine", kCouple, {0, 0}, kEnd, {4, 15}},
        AgeMoveCase{"RightStillCrossesTheGap", kCouple, {3, 3}, kRight, {3, 5}},
        AgeMoveCase{"LeftStillCrossesTheGap", kCouple, {3, 5}, kLeft, {3, 3}},
        AgeMoveCase{"SingleDownFromDeductionOf85To86", kSingle, {12, 6}, kDown, {1, 10}},
        AgeMoveCase{"SingleEndTo90", kSingle, {1, 1}, kEnd, {5, 9}},
        AgeMoveCase{"SinglePageDownFrom80To90", kSingle, {7, 4}, kPageDown, {5, 8}},
        AgeMoveCase{
            "NoTableKeepsTheReturnLine", TableExtent{kFirstAge, 60, 3, 3}, {0, 0}, kDown, {0, 0}}),
    [](const ::testing::TestParamInfo<AgeMoveCase>& c) { return std::string(c.param.name); });

TEST(TableCursorAges, RowsOfEachBlock) {
  EXPECT_EQ(AgeOf({1, 0}, kFirstAge), 62);
  EXPECT_EQ(AgeOf({12, 2}, kFirstAge), 73);
  EXPECT_EQ(AgeOf({1, 4}, kFirstAge), 74);
  EXPECT_EQ(AgeOf({12, 6}, kFirstAge), 85);
  EXPECT_EQ(AgeOf({1, 8}, kFirstAge), 86);
  EXPECT_EQ(AgeOf({12, 10}, kFirstAge), 97);
}

TEST(TableCursorAges, RowsAndTablesOfFourValueBlocks) {
  EXPECT_EQ(AgeOf({1, 5}, kFirstAge, kValuesWithSpouse), 74);
  EXPECT_EQ(AgeOf({4, 18}, kFirstAge, kValuesWithSpouse), 101);
  EXPECT_EQ(TableOf(1, kValuesWithSpouse), &AgeTables::spouseEarnedIncome);
  EXPECT_EQ(TableOf(8, kValuesWithSpouse), &AgeTables::deduction);
  EXPECT_EQ(TableOf(2, kValuesWithSpouse), &AgeTables::otherIncome);
  EXPECT_EQ(TableOf(1), &AgeTables::otherIncome);
}

// A table of another first age keeps its blocks of twelve from there.
TEST(TableCursorAges, BlocksFollowTheFirstAge) {
  EXPECT_EQ(AgeOf({1, 0}, 60), 60);
  EXPECT_EQ(AgeOf({1, 4}, 60), 72);
  // Life expectancy 70 from 60: block 0 down to row 11, then the Other column of 60.
  EXPECT_EQ(MoveTableCursor({11, 0}, TableMove::kDown, 60, 70), (TableCursor{1, 1}));
  EXPECT_EQ(MoveTableCursor({10, 0}, TableMove::kDown, 60, 70), (TableCursor{11, 0}));
}

}  // namespace
}  // namespace velmora
