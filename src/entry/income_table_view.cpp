#include "entry/income_table_view.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/calculation.h"
#include "engine/filing.h"
#include "engine/plan_household.h"
#include "entry/screen_output.h"
#include "plan/rule_set.h"
#include "plan/tax_law.h"
#include "session/current_law_words.h"
#include "text/number_text.h"

namespace velmora {
namespace {

constexpr int16_t kHeaderRow = 5;
constexpr int kRowsPerBlock = 12;
constexpr int16_t kTableWidth = 74;
constexpr int kCellWidth = 8;
constexpr ScreenArea kWindowArea{3, 3, 24, 75};
constexpr ScreenArea kReturnLine{6, 3, 6, 40};

// How a block stands in the window: the 1994 one of three values, or the one of four,
// narrower around the age, that the spouse's wages take under current law.
struct BlockLayout {
  int width;  // window columns from one block to the next
  int firstValueCol;
  std::string_view header;
  std::string_view headerAbove;  // on the row above the header
};
constexpr BlockLayout kLayoutOf1994{38, 10, " Age / Earned / Other / Deduction", ""};
constexpr BlockLayout kLayoutWithSpouse{37, 6, " Age  wages   wages  Other Deduction",
                                        "      Your    Spouse's"};

const BlockLayout& LayoutOf(int values) {
  return values == kValuesWithSpouse ? kLayoutWithSpouse : kLayoutOf1994;
}

int16_t Shifted(const BlockLayout& layout, int col, int position) {
  return static_cast<int16_t>(col + layout.width * position);
}

// The window column where the value of the cell at c stands.
int16_t ValueCol(const BlockLayout& layout, TableCursor c, int values, int firstBlock) {
  return Shifted(layout, layout.firstValueCol + kCellWidth * PlaceOf(c.column, values),
                 BlockOf(c.column, values) - firstBlock);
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
  if (FirstAge(plan, block) > LastAgeShown(plan, block)) return;
  const BlockLayout& layout = LayoutOf(ValueColumns(plan));
  PrintAt(kit, kHeaderRow, Shifted(layout, 1, position), layout.header);
  if (!layout.headerAbove.empty())
    PrintAt(kit, kHeaderRow - 1, Shifted(layout, 1, position), layout.headerAbove);
}

// The cell's value, or nothing in a year whose wages do not count.
std::string CellText(const Plan& plan, AgeTable AgeTables::*table, int age) {
  if (!TakesEntry(plan, table, age)) return {};
  return text::NumberText((plan.tables.*table)[age]);
}

}  // namespace

int ValueColumns(const Plan& plan) {
  if (IsCurrentLaw(plan.inputs.rules) && plan.inputs.spouseAge > 0) return kValuesWithSpouse;
  return kValuesOf1994;
}

// A person's wages count in the years up to the year of the month of that person's death,
// as the household's earnings test and tax take them.
bool TakesEntry(const Plan& plan, AgeTable AgeTables::*table, int age) {
  const PlanInputs& in = plan.inputs;
  const BenefitLaw* law = RuleSetDataOf(in.rules).currentBenefitLaw;
  if (!law || in.spouseAge == 0) return true;
  if (table == &AgeTables::earnedIncome)
    return age <= WorkerAgeInYearOfDeath(in, WorkerBirthDate(in, *law), in.lifeExpectancy, *law);
  if (table == &AgeTables::spouseEarnedIncome)
    return age <=
           WorkerAgeInYearOfDeath(in, SpouseBirthDate(in, *law), in.spouseLifeExpectancy, *law);
  return true;
}

// Left to right, so that a value too long for its eight columns is cut by the next one.
void DrawTableRow(ui::Kit& kit, const Plan& plan, int tableRow, int firstBlock) {
  const int values = ValueColumns(plan);
  const BlockLayout& layout = LayoutOf(values);
  const auto row = static_cast<int16_t>(kHeaderRow + tableRow);
  PrintAt(kit, row, 1, std::string(kTableWidth, ' '));
  for (int position = 0; position < 2; ++position) {
    const int age = FirstAge(plan, firstBlock + position) + tableRow - 1;
    if (age > LastAgeShown(plan, firstBlock + position)) continue;
    PrintAt(kit, row, Shifted(layout, 2, position),
            MarkedAge(age, IsSurvivorAge(TaxLawOf(plan), plan.inputs, age)));
    for (int k = 0; k < values; ++k)
      PrintAt(kit, row, Shifted(layout, layout.firstValueCol + kCellWidth * k, position),
              CellText(plan, TableOf(k, values), age));
  }
}

TableExtent IncomeTableExtent(const Plan& plan) {
  const int firstAge = FirstTableAge(plan.inputs);
  const int lastAge = LastTaxedAge(TaxLawOf(plan), plan.inputs);
  const int values = ValueColumns(plan);
  if (!IsCurrentLaw(plan.inputs.rules)) return {firstAge, lastAge, kBlocksOf1994, values};
  const int blocks = (lastAge - firstAge) / kRowsPerBlock + 1;
  return {firstAge, lastAge, std::max(blocks, kBlocksOf1994), values};
}

int FirstBlockShown(TableCursor c, int values) {
  return std::max(BlockOf(c.column, values) - 1, 0);
}

void DrawTableBlocks(ui::Kit& kit, const Plan& plan, int firstBlock) {
  if (!LayoutOf(ValueColumns(plan)).headerAbove.empty())
    PrintAt(kit, kHeaderRow - 1, 1, std::string(kTableWidth, ' '));
  PrintAt(kit, kHeaderRow, 1, std::string(kTableWidth, ' '));
  DrawBlockHeader(kit, plan, firstBlock, 0);
  DrawBlockHeader(kit, plan, firstBlock + 1, 1);
  for (int tableRow = 1; tableRow <= kRowsPerBlock; ++tableRow)
    DrawTableRow(kit, plan, tableRow, firstBlock);
}

void HighlightTableCursor(ui::Kit& kit, const Plan& plan, TableCursor c, int firstBlock) {
  if (c.row == 0) return PaintHighlight(kit, kWindowArea, kReturnLine);
  const int values = ValueColumns(plan);
  // The window's row r and column v are screen row r + 3 and column v + 2; the
  // highlight covers five places after the sign.
  const auto row = static_cast<int16_t>(c.row + 8);
  const auto first = static_cast<int16_t>(ValueCol(LayoutOf(values), c, values, firstBlock) + 3);
  PaintHighlight(kit, kWindowArea, ScreenArea{row, first, row, static_cast<int16_t>(first + 4)});
}

}  // namespace velmora
