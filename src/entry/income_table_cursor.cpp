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
      break;
  }
  return c;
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

}  // namespace velmora
