#include "entry/income_tax_screen.h"

#include <array>
#include <string>

#include "entry/float_entry.h"
#include "entry/income_table_view.h"
#include "entry/item_list.h"
#include "entry/screen_output.h"
#include "ui/entry_box.h"
#include "ui/number_text.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 1;

constexpr std::array<PlacedText, 4> kTexts{{
    {3, 1, kReturnLineText},
    {1, 9, "Enter EARNED and OTHER Income and tax DEDUCTION data"},
    {2, 9, "EARNED = wages, OTHER = Interest, dividends, capital gains, etc."},
    {19, 1, " Highlight item with arrow keys, Press Enter to select it, Enter new data"},
}};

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
  const auto value = FloatEntry(ui::ReadNumber(typed));
  if (!value) return;
  (s.plan.tables.*TableOf(c.column))[AgeOf(c)] = *value;
  DrawTableRow(s.kit, s.plan, c.row, firstBlock);
  KeepPlan(s);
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
  HighlightTableCursor(kit, cursor, firstBlock);
  while (true) {
    kit.RunDialog(0, 0);
    const int16_t event = kit.DialogEvent(0);
    if (LeavesScreen(event, cursor.row == 0)) break;
    if (event == ui::kEventEnter) {
      EnterCell(s, cursor, firstBlock);
    } else {
      cursor = MoveTableCursor(cursor, MoveOf(event), s.plan.inputs.lifeExpectancy);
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
