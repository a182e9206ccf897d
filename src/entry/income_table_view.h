#pragma once
// How the income table stands in its window. Two blocks of twelve ages fit side by
// side: blocks 0 and 1, or, while the cursor is in block 2, blocks 1 and 2. Under current
// law a married couple's table has the spouse's wages beside the worker's.

#include <string_view>

#include "entry/income_table_cursor.h"
#include "plan/plan.h"
#include "ui/kit.h"

namespace velmora {

inline constexpr std::string_view kReturnLineText = "Data Is Correct - Return to Main Menu";

TableExtent IncomeTableExtent(const Plan& plan);

// The value columns of a block: four, the spouse's wages among them, under current law
// with a spouse; else three.
int ValueColumns(const Plan& plan);

// Whether the table's cell of an age takes an entry: a person's wages only in the years
// that person lives in (under current law with a spouse); every other cell does. A cell
// that takes none is shown empty.
bool TakesEntry(const Plan& plan, AgeTable AgeTables::*table, int age);

// The block shown on the left while the cursor is at c.
int FirstBlockShown(TableCursor c, int values);

// Draws the headers and age rows of firstBlock and the block after it, up to the last
// age of the table, over whatever the table area showed before. The ages of the
// survivor's years are marked.
void DrawTableBlocks(ui::Kit& kit, const Plan& plan, int firstBlock);

void HighlightTableCursor(ui::Kit& kit, const Plan& plan, TableCursor c, int firstBlock);

// Draws one row (1 to 12) of the two blocks shown. After an entry this shows the new
// value with nothing of the old one beside it, and cuts a long one at the next column
// just as the first drawing does.
void DrawTableRow(ui::Kit& kit, const Plan& plan, int tableRow, int firstBlock);

}  // namespace velmora
