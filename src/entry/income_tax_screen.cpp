#include "entry/income_tax_screen.h"

#include <array>
#include <string>

#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "entry/float_entry.h"
#include "entry/income_table_view.h"
#include "entry/item_list.h"
#include "entry/screen_output.h"
#include "session/current_law_words.h"
#include "text/number_text.h"
#include "ui/entry_box.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 1;

constexpr std::array<PlacedText, 3> kTexts{{
    {3, 1, kReturnLineText},
    {1, 9, "Enter EARNED and OTHER Income and tax DEDUCTION data"},
    {2, 9, "EARNED = wages, OTHER = Interest, dividends, capital gains, etc."},
}};
constexpr int16_t kLegendRow = 18;
constexpr int16_t kKeyRow = 19;
constexpr std::string_view kKeyLine =
    " Highlight item with arrow keys, Press Enter to select it, Enter new data";
// Current law has the fill key, and names it where the 1994 line names the others.
constexpr std::string_view kCurrentLawKeyLine =
    " Arrows move, Enter types a value, F copies it to every later age";

bool IsFillKey(const ui::Kit& kit) {
  const int16_t ch = kit.DialogEvent(2);
  return ch == 'f' || ch == 'F';
}

TableMove MoveOf(int16_t event) {
  switch (event) {
    case ui::kEventRight:
      return TableMove::kRight;
    case ui::kEventLeft:
      return TableMove::kLeft;
    case ui::kEventDown:
      return TableMove::kDown;
    case ui::kEventUp:
      return TableMove::kUp;
    default:
      return TableMove::kNone;
  }
}

// No entry is refused except one beyond the float range, which no cell can hold.
void EnterCell(Session& s, TableCursor c, int firstBlock) {
  const std::string typed =
      ui::ReadEntryText(s.kit, 22, 23, 65, "Enter data and/or press ENTER when correct ");
  if (typed.empty()) return;
  const auto value = FloatEntry(text::ReadNumber(typed));
  if (!value) return;
  (s.plan.tables.*TableOf(c.column))[AgeOf(c, FirstTableAge(s.plan.inputs))] = *value;
  DrawTableRow(s.kit, s.plan, c.row, firstBlock);
  KeepPlan(s);
}

// The highlighted value goes to every later age of its column, to the table's end.
void FillDown(Session& s, TableCursor c, int firstBlock) {
  AgeTable& table = s.plan.tables.*TableOf(c.column);
  const TableExtent extent = IncomeTableExtent(s.plan);
  const int from = AgeOf(c, extent.firstAge);
  for (int age = from + 1; age <= extent.lastAge; ++age) table[age] = table[from];
  DrawTableBlocks(s.kit, s.plan, firstBlock);
  KeepPlan(s);
}

void PrintKeyLines(ui::Kit& kit, const Plan& plan) {
  if (!IsCurrentLaw(plan.inputs.rules)) return PrintAt(kit, kKeyRow, 1, kKeyLine);
  PrintAt(kit, kKeyRow, 1, kCurrentLawKeyLine);
  if (IncomeTableExtent(plan).lastAge > plan.inputs.lifeExpectancy)
    PrintAt(kit, kLegendRow, 2, kSurvivorLegend);
}

}  // namespace

void IncomeTaxScreen(Session& s) {
  ApplyDeductionFloors(s.plan);
  // The floors are part of the plan from now on, and so of the file.
  KeepPlan(s);
  ui::Kit& kit = s.kit;
  OpenInputWindow(kit, kWindow, 4, 3, 23, 76, 15, -1, "Income/Tax Data");
  TableCursor cursor;
  int firstBlock = FirstBlockShown(cursor);
  DrawTableBlocks(kit, s.plan, firstBlock);
  PrintAll(kit, kTexts);
  PrintKeyLines(kit, s.plan);
  HighlightTableCursor(kit, cursor, firstBlock);
  const TableExtent extent = IncomeTableExtent(s.plan);
  const bool fills = IsCurrentLaw(s.plan.inputs.rules);
  while (true) {
    kit.RunDialog(0, 0);
    const int16_t event = kit.DialogEvent(0);
    if (LeavesScreen(event, cursor.row == 0)) break;
    if (event == ui::kEventEnter) {
      EnterCell(s, cursor, firstBlock);
    } else if (fills && cursor.row > 0 && IsFillKey(kit)) {
      FillDown(s, cursor, firstBlock);
    } else {
      cursor = MoveTableCursor(cursor, MoveOf(event), extent.firstAge, extent.lastAge,
                               extent.blockCount);
      if (FirstBlockShown(cursor) != firstBlock) {
        firstBlock = FirstBlockShown(cursor);
        DrawTableBlocks(kit, s.plan, firstBlock);
      }
    }
    HighlightTableCursor(kit, cursor, firstBlock);
  }
  CloseInputWindow(kit, kWindow);
}

}  // namespace velmora
