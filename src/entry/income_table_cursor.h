#pragma once
// The highlight of the income table, whose first age is the first claim age. Row 0 is
// the return line; row r >= 1 of block b is the age firstAge - 1 + 12 b + r. Columns 0-2,
// 4-6 and 8-10 are Earned, Other and Deduction of blocks 0 (with a first age of 62, ages
// 62-73), 1 (74-85) and 2 (86-97), and so on for the blocks that a longer table has; 3,
// 7, ... are the gaps between blocks, where the highlight never stays. A table of a
// married couple under current law has four values a block, the spouse's wages after
// Earned: columns 0-3, 5-8, ..., with the gaps at 4, 9, ...

#include <array>

#include "plan/plan.h"

namespace velmora {

// How far the table goes: from the first claim age, under the 1994 rules to the worker's
// life expectancy, in the three blocks of ages 62 to 97; under current law to the last
// age of the comparison, the survivor's years included, in as many blocks as that takes.
struct TableExtent {
  int firstAge;
  int lastAge;
  int blockCount;
  int values;  // value columns a block
};

struct TableCursor {
  int row = 0;
  int column = 0;
  bool operator==(const TableCursor&) const = default;
};

enum class TableMove { kNone, kRight, kLeft, kDown, kUp, kPageDown, kPageUp, kHome, kEnd };

// The tables of a block's value columns, left to right.
inline constexpr std::array<AgeTable AgeTables::*, 3> kColumnsOf1994{
    &AgeTables::earnedIncome, &AgeTables::otherIncome, &AgeTables::deduction};
inline constexpr std::array<AgeTable AgeTables::*, 4> kColumnsWithSpouse{
    &AgeTables::earnedIncome, &AgeTables::spouseEarnedIncome, &AgeTables::otherIncome,
    &AgeTables::deduction};
inline constexpr int kValuesOf1994 = static_cast<int>(kColumnsOf1994.size());
inline constexpr int kValuesWithSpouse = static_cast<int>(kColumnsWithSpouse.size());

// values is the number of value columns of a block: 3, or 4 with the spouse's wages.
constexpr int BlockOf(int column, int values = kValuesOf1994) {
  return column / (values + 1);
}
constexpr int AgeOf(TableCursor c, int firstAge, int values = kValuesOf1994) {
  return firstAge - 1 + 12 * BlockOf(c.column, values) + c.row;
}
// The place of a column within its block, values being its gap.
constexpr int PlaceOf(int column, int values = kValuesOf1994) {
  return column % (values + 1);
}

// The table a value column edits.
constexpr AgeTable AgeTables::*TableOf(int column, int values = kValuesOf1994) {
  if (values == kValuesWithSpouse) return kColumnsWithSpouse[PlaceOf(column, values)];
  return kColumnsOf1994[PlaceOf(column, values)];
}

// The blocks of the table under the 1994 rules: ages 62 to 97.
inline constexpr int kBlocksOf1994 = 3;

// Where one arrow key takes the cursor in a table of blockCount blocks from firstAge to
// lastAge: past the foot of a column to the top of the next one, over the gaps in the
// direction of the move, and from a cell past the last age to the Earned cell of the
// first age.
// Only the four arrows move it; any other move leaves it where it is.
TableCursor MoveTableCursor(TableCursor c, TableMove move, int firstAge, int lastAge,
                            int blockCount = kBlocksOf1994, int values = kValuesOf1994);

// Where a key takes the cursor under current law, whose table is read age after age:
// Down and Up go to the next and the previous age in the same column, from the foot of
// a block to the top of the one after it; PgDn and PgUp twelve ages on or back, Home and
// End to the first and the last age. Down and PgDn stop at the last age, PgUp at the
// first; Up from the first age, or PgUp from there, reaches the return line, the row
// above the first age. Left and Right go as MoveTableCursor takes them.
TableCursor MoveTableCursorByAge(TableCursor c, TableMove move, const TableExtent& extent);

}  // namespace velmora
