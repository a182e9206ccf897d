#pragma once
// The highlight of the income table, whose first age is the first claim age. Row 0 is
// the return line; row r >= 1 of block b is the age firstAge - 1 + 12 b + r. Columns 0-2,
// 4-6 and 8-10 are Earned, Other and Deduction of blocks 0 (with a first age of 62, ages
// 62-73), 1 (74-85) and 2 (86-97), and so on for the blocks that a longer table has; 3,
// 7, ... are the gaps between blocks, where the highlight never stays.

#include "plan/plan.h"

namespace velmora {

struct TableCursor {
  int row = 0;
  int column = 0;
  bool operator==(const TableCursor&) const = default;
};

enum class TableMove { kNone, kRight, kLeft, kDown, kUp };

constexpr int BlockOf(int column) {
  return column / 4;
}
constexpr int AgeOf(TableCursor c, int firstAge) {
  return firstAge - 1 + 12 * BlockOf(c.column) + c.row;
}

// The table a column edits: Earned, Other or Deduction.
constexpr AgeTable AgeTables::*TableOf(int column) {
  switch (column % 4) {
    case 0:
      return &AgeTables::earnedIncome;
    case 1:
      return &AgeTables::otherIncome;
    default:
      return &AgeTables::deduction;
  }
}

// The blocks of the table under the 1994 rules: ages 62 to 97.
inline constexpr int kBlocksOf1994 = 3;

// Where one arrow key takes the cursor in a table of blockCount blocks from firstAge to
// lastAge: past the foot of a column to the top of the next one, over the gaps in the
// direction of the move, and from a cell past the last age to the Earned cell of the
// first age.
TableCursor MoveTableCursor(TableCursor c, TableMove move, int firstAge, int lastAge,
                            int blockCount = kBlocksOf1994);

}  // namespace velmora
