#include "entry/income_table_cursor.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kRowsPerBlock = 12;

bool IsGap(int column, int values) {
  return PlaceOf(column, values) == values;
}

TableCursor Stepped(TableCursor c, TableMove move) {
  switch (move) {
    case TableMove::kRight:
      ++c.column;
      break;
    case TableMove::kLeft:
      --c.column;
      break;
    case TableMove::kDown:
      ++c.row;
      break;
    case TableMove::kUp:
      --c.row;
      break;
    case TableMove::kNone:
    case TableMove::kPageDown:
    case TableMove::kPageUp:
    case TableMove::kHome:
    case TableMove::kEnd:
      break;
  }
  return c;
}

// The age a vertical move goes to from age, the return line being the age before the
// first.
int AgeReached(int age, TableMove move, const TableExtent& extent) {
  switch (move) {
    case TableMove::kDown:
      return std::min(age + 1, extent.lastAge);
    case TableMove::kUp:
      return age - 1;
    case TableMove::kPageDown:
      return std::min(age + kRowsPerBlock, extent.lastAge);
    case TableMove::kPageUp:
      return age > extent.firstAge ? std::max(age - kRowsPerBlock, extent.firstAge) : age - 1;
    case TableMove::kHome:
      return extent.firstAge;
    case TableMove::kEnd:
      return extent.lastAge;
    default:
      return age;
  }
}

// The cell of age in the column at place within its block.
TableCursor CellOfAge(int age, int place, const TableExtent& extent) {
  const int fromFirst = age - extent.firstAge;
  if (fromFirst < 0) return TableCursor{};
  const int block = fromFirst / kRowsPerBlock;
  return TableCursor{fromFirst % kRowsPerBlock + 1, block * (extent.values + 1) + place};
}

}  // namespace

TableCursor MoveTableCursor(TableCursor c, TableMove move, int firstAge, int lastAge,
                            int blockCount, int values) {
  const int lastColumn = (values + 1) * blockCount - 2;
  const bool forward = move == TableMove::kRight || move == TableMove::kDown;
  c = Stepped(c, move);
  c.row = std::max(c.row, 0);
  c.column = std::max(c.column, 0);
  if (c.row == 0) c.column = 0;
  // The return line is no row of a block, whatever the last age.
  if (c.row > 0 && c.column <= lastColumn && !IsGap(c.column, values)) {
    const int lastRow =
        std::min(kRowsPerBlock, lastAge - (firstAge - 1) - 12 * BlockOf(c.column, values));
    if (c.row > lastRow) c = TableCursor{1, c.column + 1};
  }
  if (c.column > lastColumn) c.column = 0;
  // Only a move lands in a gap, so it has a direction.
  if (IsGap(c.column, values)) c.column += forward ? 1 : -1;
  if (c.row > 0 && AgeOf(c, firstAge, values) > lastAge) c = TableCursor{1, 0};
  return c;
}

TableCursor MoveTableCursorByAge(TableCursor c, TableMove move, const TableExtent& extent) {
  if (move == TableMove::kLeft || move == TableMove::kRight)
    return MoveTableCursor(c, move, extent.firstAge, extent.lastAge, extent.blockCount,
                           extent.values);
  if (extent.lastAge < extent.firstAge) return TableCursor{};
  const int age = c.row == 0 ? extent.firstAge - 1 : AgeOf(c, extent.firstAge, extent.values);
  return CellOfAge(AgeReached(age, move, extent), PlaceOf(c.column, extent.values), extent);
}

}  // namespace velmora
