#pragma once
// The highlight of the income table. Row 0 is the return line; row r >= 1 of block b
// is the age 61 + 12 b + r. Columns 0-2, 4-6 and 8-10 are Earned, Other and Deduction
// of blocks 0 (ages 62-73), 1 (74-85) and 2 (86-97); 3 and 7 are the gaps between
// blocks, where the highlight never stays.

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
constexpr int AgeOf(TableCursor c) {
  return 61 + 12 * BlockOf(c.column) + c.row;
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

// Where one arrow key takes the cursor for a worker who lives to lifeExpectancy: past
// the foot of a column to the top of the next one, over the gaps in the direction of
// the move, and from a cell past the last age to the Earned cell of age 62.
TableCursor MoveTableCursor(TableCursor c, TableMove move, int lifeExpectancy);

}  // namespace velmora
