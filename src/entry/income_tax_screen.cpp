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
constexpr int16_t kLegendWidth = 73;
constexpr std::string_view kWorkerGoneNote = "Your wages count only in the years you live in.";
constexpr std::string_view kSpouseGoneNote =
    "Your spouse's wages count only in the years your spouse lives in.";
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
    case ui::kEventPgDn:
      return TableMove::kPageDown;
    case ui::kEventPgUp:
      return TableMove::kPageUp;
    case ui::kEventHome:
      return TableMove::kHome;
    case ui::kEventEnd:
      return TableMove::kEnd;
    default:
      return TableMove::kNone;
  }
}

// The legend row, where a cell that takes no entry says why until the next key.
void ShowLegend(ui::Kit& kit, const Plan& plan, std::string_view note = {}) {
  if (!IsCurrentLaw(plan.inputs.rules)) return;
  PrintAt(kit, kLegendRow, 1, std::string(kLegendWidth, ' '));
  if (!note.empty()) return PrintAt(kit, kLegendRow, 2, note);
  if (IncomeTableExtent(plan).lastAge > plan.inputs.lifeExpectancy)
    PrintAt(kit, kLegendRow, 2, kSurvivorLegend);
}

// The table the cell at c edits, or nothing, with the reason shown, when the cell takes
// no entry.
AgeTable AgeTables::*OpenColumn(Session& s, TableCursor c, const TableExtent& extent) {
  AgeTable AgeTables::*column = TableOf(c.column, extent.values);
  if (TakesEntry(s.plan, column, AgeOf(c, extent.firstAge, extent.values))) return column;
  ShowLegend(s.kit, s.plan, column == &AgeTables::earnedIncome ? kWorkerGoneNote : kSpouseGoneNote);
  return nullptr;
}

std::string_view FieldName(AgeTable AgeTables::*column, int values) {
  if (column == &AgeTables::earnedIncome)
    return values == kValuesWithSpouse ? "Your wages" : "Earned income";
  if (column == &AgeTables::spouseEarnedIncome) return "Your spouse's wages";
  if (column == &AgeTables::otherIncome) return "Other income";
  return "Deduction";
}

// Under current law the box names the cell it changes and the value it holds.
std::string ReadCell(Session& s, AgeTable AgeTables::*column, int age, int values) {
  if (!IsCurrentLaw(s.plan.inputs.rules))
    return ui::ReadEntryText(s.kit, 22, 23, 65, "Enter data and/or press ENTER when correct ");
  const std::string caption = std::string(FieldName(column, values)) + " at " +
                              std::to_string(age) + ", now " +
                              text::DollarsText((s.plan.tables.*column)[age]);
  return ui::ReadNamedEntry(s.kit, 22, 23, 65, caption);
}

// No entry is refused except one beyond the float range, which no cell can hold.
void EnterCell(Session& s, TableCursor c, int firstBlock) {
  const TableExtent extent = IncomeTableExtent(s.plan);
  AgeTable AgeTables::*column = OpenColumn(s, c, extent);
  if (!column) return;
  const int age = AgeOf(c, extent.firstAge, extent.values);
  const std::string typed = ReadCell(s, column, age, extent.values);
  if (typed.empty()) return;
  const auto value = FloatEntry(text::ReadNumber(typed));
  if (!value) return;
  (s.plan.tables.*column)[age] = *value;
  DrawTableRow(s.kit, s.plan, c.row, firstBlock);
  KeepPlan(s);
}

// The highlighted value goes to every later age of its column, to the table's end, in
// the years in which the column's person lives.
void FillDown(Session& s, TableCursor c, int firstBlock) {
  const TableExtent extent = IncomeTableExtent(s.plan);
  AgeTable AgeTables::*column = OpenColumn(s, c, extent);
  if (!column) return;
  AgeTable& table = s.plan.tables.*column;
  const int from = AgeOf(c, extent.firstAge, extent.values);
  for (int age = from + 1; age <= extent.lastAge; ++age)
    if (TakesEntry(s.plan, column, age)) table[age] = table[from];
  DrawTableBlocks(s.kit, s.plan, firstBlock);
  KeepPlan(s);
}

// The 1994 table is read column by column, that of current law age by age.
TableCursor MovedCursor(TableCursor c, TableMove move, const TableExtent& extent,
                        const Plan& plan) {
  if (IsCurrentLaw(plan.inputs.rules)) return MoveTableCursorByAge(c, move, extent);
  return MoveTableCursor(c, move, extent.firstAge, extent.lastAge, extent.blockCount,
                         extent.values);
}

void PrintKeyLines(ui::Kit& kit, const Plan& plan) {
  if (!IsCurrentLaw(plan.inputs.rules)) return PrintAt(kit, kKeyRow, 1, kKeyLine);
  PrintAt(kit, kKeyRow, 1, kCurrentLawKeyLine);
  ShowLegend(kit, plan);
}

}  // namespace

void IncomeTaxScreen(Session& s) {
  ApplyDeductionFloors(s.plan);
  // The floors are part of the plan from now on, and so of the file.
  KeepPlan(s);
  ui::Kit& kit = s.kit;
  OpenInputWindow(kit, kWindow, 4, 3, 23, 76, 15, -1, "Income/Tax Data");
  const TableExtent extent = IncomeTableExtent(s.plan);
  TableCursor cursor;
  int firstBlock = FirstBlockShown(cursor, extent.values);
  DrawTableBlocks(kit, s.plan, firstBlock);
  PrintAll(kit, kTexts);
  PrintKeyLines(kit, s.plan);
  HighlightTableCursor(kit, s.plan, cursor, firstBlock);
  const bool fills = IsCurrentLaw(s.plan.inputs.rules);
  while (true) {
    kit.RunDialog(0, 0);
    const int16_t event = kit.DialogEvent(0);
    if (LeavesScreen(event, cursor.row == 0)) break;
    ShowLegend(kit, s.plan);
    if (event == ui::kEventEnter) {
      EnterCell(s, cursor, firstBlock);
    } else if (fills && cursor.row > 0 && IsFillKey(kit)) {
      FillDown(s, cursor, firstBlock);
    } else {
      cursor = MovedCursor(cursor, MoveOf(event), extent, s.plan);
      if (FirstBlockShown(cursor, extent.values) != firstBlock) {
        firstBlock = FirstBlockShown(cursor, extent.values);
        DrawTableBlocks(kit, s.plan, firstBlock);
      }
    }
    HighlightTableCursor(kit, s.plan, cursor, firstBlock);
  }
  CloseInputWindow(kit, kWindow);
}

}  // namespace velmora
