#include "entry/interest_rates_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "entry/float_entry.h"
#include "entry/item_list.h"
#include "entry/screen_output.h"
#include "plan/input_limits.h"
#include "text/number_text.h"
#include "ui/entry_box.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 6;
constexpr int16_t kValueCol = 40;
constexpr int16_t kValueWidth = 75 - kValueCol + 1;  // to the window's right edge
constexpr ScreenArea kWindowArea{3, 4, 24, 75};
constexpr ScreenArea kReturnLine{12, 34, 12, 52};

// Item 1 is the "(% year)" row; the rates are items 2 to 4 on window rows 11 to 13.
constexpr int kFirstRate = 2;

struct RateRow {
  std::string_view label;
  float PlanInputs::*field;
  const InputLimit& limit;
};
constexpr std::array<RateRow, 3> kRateRows{{
    {"Interest rate = ", &PlanInputs::interestRate, kInputLimits.interestRate},
    {"Inflation rate = ", &PlanInputs::inflationRate, kInputLimits.inflationRate},
    {"Cost of Living Adjustment = ", &PlanInputs::colaRate, kInputLimits.colaRate},
}};

constexpr std::array<PlacedText, 8> kTexts{{
    {2, 2, "The value of the future benefits you receive will depend upon a number", 3},
    {3, 2, "of money related factors, including the Interest you can make on early ", 3},
    {4, 2, "benefit payments, Inflation and the Cost Of Living Adjustments, COLA,", 3},
    {5, 2, "that will be allowed. (See Instructions menu)", 3},
    {7, 2, "Enter your estimate for each factor, in percent per year.", 3},
    {9, 32, "RETURN TO MAIN MENU", 3},
    {10, 12, "(% year)", 3},
    {19, 5, " Locate item with arrow keys, press Enter to select it, Enter data"},
}};

int16_t RowOf(int item) {
  return static_cast<int16_t>(item + 9);
}
const RateRow& RateOf(int item) {
  return kRateRows[item - kFirstRate];
}

void ShowRates(ui::Kit& kit, const PlanInputs& in) {
  for (int item = kFirstRate; item <= 4; ++item)
    Overwrite(kit, RowOf(item), kValueCol, kValueWidth, kValueCol,
              text::NumberText(in.*RateOf(item).field), 3);
}

// Under current law the interest label says that the rate is one after inflation, as
// the constant dollars of the comparison need; it ends where the values begin.
std::string_view LabelOf(const PlanInputs& in, int item) {
  if (item == kFirstRate && IsCurrentLaw(in.rules)) return "Interest rate, after inflation =";
  return RateOf(item).label;
}

void Draw(ui::Kit& kit, const PlanInputs& in) {
  PrintAll(kit, kTexts);
  for (int item = kFirstRate; item <= 4; ++item) PrintAt(kit, RowOf(item), 8, LabelOf(in, item), 3);
  ShowRates(kit, in);
}

void Highlight(ui::Kit& kit, int item) {
  const auto row = static_cast<int16_t>(item + 12);
  PaintHighlight(kit, kWindowArea, item == 0 ? kReturnLine : ScreenArea{row, 43, row, 45});
}

// A rate above its highest is stored as that, however large it was typed; one below its
// limits (inflation of -100 % or less) is refused. The limits are tested on the float,
// since -99.999999999 is -100 once it is one.
void StoreRate(PlanInputs& in, int item, double typed) {
  const RateRow& row = RateOf(item);
  const auto rate = FloatEntry(std::min(typed, row.limit.high));
  if (!rate || !Within(row.limit, *rate)) return;
  in.*row.field = *rate;
}

// Under current law the box names the rate it changes and its value now, as the row
// shows it without the sign place of a rate that is not negative.
std::string ReadRate(Session& s, int item) {
  const PlanInputs& in = s.plan.inputs;
  if (!IsCurrentLaw(in.rules)) return ui::ReadEntryText(s.kit, 19, 20, 67, kIfCorrectPrompt);
  const std::string_view label = LabelOf(in, item);
  std::string now = text::NumberText(in.*RateOf(item).field);
  if (now.front() == ' ') now.erase(0, 1);
  return ui::ReadNamedEntry(s.kit, 19, 20, 67,
                            std::string(label.substr(0, label.find(" ="))) + ", now " + now + " %");
}

void EnterRate(Session& s, int item) {
  const std::string typed = ReadRate(s, item);
  PlanInputs& in = s.plan.inputs;
  if (!typed.empty()) StoreRate(in, item, text::ReadNumber(typed));
  for (const RateRow& row : kRateRows)
    in.*row.field = std::min(in.*row.field, static_cast<float>(row.limit.high));
  ShowRates(s.kit, in);
  if (!typed.empty()) KeepPlan(s);
}

}  // namespace

void InterestRatesScreen(Session& s) {
  OpenInputWindow(s.kit, kWindow, 4, 3, 23, 77, 0, 0, "Interest Rates");
  Draw(s.kit, s.plan.inputs);
  RunItemList(s.kit, ItemList{4, 1, [&](int item) { Highlight(s.kit, item); },
                              [&](int item) { EnterRate(s, item); }});
  CloseInputWindow(s.kit, kWindow);
}

}  // namespace velmora
