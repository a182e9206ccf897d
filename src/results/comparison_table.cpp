#include "results/comparison_table.h"

#include <algorithm>

#include "engine/calculation.h"
#include "results/comparison_text.h"

namespace velmora {
namespace {

constexpr int16_t kOuterWindow = 6;
constexpr int16_t kInnerWindow = 2;
constexpr int kVisibleRows = 16;

void DrawHeading(ui::Kit& kit, const PlanInputs& in) {
  const ComparisonLayout& layout = ComparisonLayoutOf(in);
  kit.LocateInWindow(1, 1);
  kit.PrintInWindow(1, layout.groups);
  // Current law names its rules in the blanks before the group captions.
  if (IsCurrentLaw(in.rules)) {
    kit.LocateInWindow(1, 1);
    kit.PrintInWindow(-1, RulesCaption(in));
  }
  kit.LocateInWindow(2, 1);
  kit.PrintInWindow(1, layout.captions);
  kit.LocateInWindow(3, 1);
  kit.PrintInWindow(1, layout.units);
}

// A value too long for its room runs on into the next column, whose value then
// overwrites it from its own start.
void DrawRow(ui::Kit& kit, const Plan& plan, int16_t windowRow, int16_t age) {
  kit.LocateInWindow(windowRow, 1);
  kit.PrintInWindow(1, ComparisonRowLabel(plan, age));
  const ComparisonLayout& layout = ComparisonLayoutOf(plan.inputs);
  for (size_t i = 0; i < layout.columns.size(); ++i) {
    kit.LocateInWindow(windowRow, layout.starts[i]);
    kit.PrintInWindow(2, ComparisonValueText(plan.tables, layout.columns[i], age));
  }
}

void DrawTable(ui::Kit& kit, const Plan& plan, int16_t topAge, int16_t lastAge) {
  kit.ClearWindow();
  const int lastRow = std::min(lastAge - FirstTableAge(plan.inputs), kVisibleRows - 1);
  for (int r = 0; r <= lastRow; ++r) {
    DrawRow(kit, plan, static_cast<int16_t>(r + 1), static_cast<int16_t>(topAge + r));
  }
  kit.LocateInWindow(17, 13);
  kit.PrintInWindow(1, "Use UP/Down keys to scroll data.  Press ENTER to exit.");
  if (HasSurvivorAges(plan)) {
    kit.LocateInWindow(18, 13);
    kit.PrintInWindow(-1, kSurvivorLegend);
  }
}

int ScrollStep(int16_t eventKind) {
  if (eventKind == ui::kEventUp) return -1;
  if (eventKind == ui::kEventDown) return 1;
  return 0;
}

}  // namespace

void ShowComparisonTable(Session& s) {
  ui::Kit& kit = s.kit;
  const int16_t firstAge = FirstTableAge(s.plan.inputs);
  const int16_t lastAge = LastTableAge(s.plan.inputs);
  kit.HideMouse();
  kit.OpenWindow(kOuterWindow, 3, 2, 24, 79, 0, 7, 0, 7, 0, 0, 0, 0, 0, 1, "COMPARISON");
  DrawHeading(kit, s.plan.inputs);
  kit.OpenWindow(kInnerWindow, 7, 2, 24, 79, 0, 7, 0, 7, 0, 0, 0, 0, -1, 2, "");
  int scrollOffset = 0;
  while (true) {
    DrawTable(kit, s.plan, static_cast<int16_t>(firstAge + scrollOffset), lastAge);
    kit.RunDialog(0, 0);
    const int16_t kind = kit.DialogEvent(0);
    if (kind == ui::kEventEnter || kind == ui::kEventEsc) break;
    const int step = ScrollStep(kind);
    const int top = firstAge + scrollOffset + step;
    if (top >= firstAge && top <= lastAge - (kVisibleRows - 1)) scrollOffset += step;
  }
  kit.CloseWindow(kOuterWindow);
  kit.CloseWindow(kInnerWindow);
  kit.ShowMouse();
}

}  // namespace velmora
