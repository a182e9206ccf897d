#include "entry/income_table_view.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/calculation.h"
#include "engine/filing.h"
#include "entry/screen_output.h"
#include "plan/tax_law.h"
#include "session/current_law_words.h"
#include "text/number_text.h"

namespace velmora {
namespace {

constexpr int16_t kHeaderRow = 5;
constexpr int kRowsPerBlock = 12;
constexpr int16_t kTableWidth = 74;
constexpr int kBlockWidth = 38;  // window columns from one block to the next
constexpr int kCellWidth = 8;
constexpr int kFirstValueCol = 10;
constexpr ScreenArea kWindowArea{3, 3, 24, 75};
constexpr ScreenArea kReturnLine{6, 3, 6, 40};

int16_t Shifted(int col, int position) {
  return static_cast<int16_t>(col + kBlockWidth * position);
}

// The window column where the value of the cell at c stands.
int16_t ValueCol(TableCursor c, int firstBlock) {
  return Shifted(kFirstValueCol + kCellWidth * (c.column % 4), BlockOf(c.column) - firstBlock);
}

int FirstAge(const Plan& plan, int block) {
  return FirstTableAge(plan.inputs) + kRowsPerBlock * block;
}

int LastAgeShown(const Plan& plan, int block) {
  const TableExtent extent = IncomeTableExtent(plan);
  if (block >= extent.blockCount) return FirstAge(plan, block) - 1;
  return std::min(FirstAge(plan, block) + kRowsPerBlock - 1, extent.lastAge);
}

void DrawBlockHeader(ui::Kit& kit, const Plan& plan, int block, int position) {
  if (FirstAge(plan, block) <= LastAgeShown(plan, block))
    PrintAt(kit, kHeaderRow, Shifted(1, position), " Age / Earned / Other / Deduction");
}

}  // namespace

// Left to right, so that a value too long for its eight columns is cut by the next one.
void DrawTableRow(ui::Kit& kit, const Plan& plan, int tableRow, int firstBlock) {
  const auto row = static_cast<int16_t>(kHeaderRow + tableRow);
  PrintAt(kit, row, 1, std::string(kTableWidth, ' '));
  for (int position = 0; position < 2; ++position) {
    const int age = FirstAge(plan, firstBlock + position) + tableRow - 1;
    if (age > LastAgeShown(plan, firstBlock + position)) continue;
    PrintAt(kit, row, Shifted(2, position),
            MarkedAge(age, IsSurvivorAge(TaxLawOf(plan), plan.inputs, age)));
    for (int k = 0; k < 3; ++k)
      PrintAt(kit, row, Shifted(kFirstValueCol + kCellWidth * k, position),
              text::NumberText((plan.tables.*TableOf(k))[age]));
  }
}

TableExtent IncomeTableExtent(const Plan& plan) {
  const int firstAge = FirstTableAge(plan.inputs);
  const int lastAge = LastTaxedAge(TaxLawOf(plan), plan.inputs);
  if (!IsCurrentLaw(plan.inputs.rules)) return {firstAge, lastAge, kBlocksOf1994};
  const int blocks = (lastAge - firstAge) / kRowsPerBlock + 1;
  return {firstAge, lastAge, std::max(blocks, kBlocksOf1994)};
}

int FirstBlockShown(TableCursor c) {
  return std::max(BlockOf(c.column) - 1, 0);
}

void DrawTableBlocks(ui::Kit& kit, const Plan& plan, int firstBlock) {
  PrintAt(kit, kHeaderRow, 1, std::string(kTableWidth, ' '));
  DrawBlockHeader(kit, plan, firstBlock, 0);
  DrawBlockHeader(kit, plan, firstBlock + 1, 1);
  for (int tableRow = 1; tableRow <= kRowsPerBlock; ++tableRow)
    DrawTableRow(kit, plan, tableRow, firstBlock);
}

void HighlightTableCursor(ui::Kit& kit, TableCursor c, int firstBlock) {
  if (c.row == 0) return PaintHighlight(kit, kWindowArea, kReturnLine);
  // The window's row r and column v are screen row r + 3 and column v + 2; the
  // highlight covers five places after the sign.
  const auto row = static_cast<int16_t>(c.row + 8);
  const auto first = static_cast<int16_t>(ValueCol(c, firstBlock) + 3);
  PaintHighlight(kit, kWindowArea, ScreenArea{row, first, row, static_cast<int16_t>(first + 4)});
}

}  // namespace velmora
