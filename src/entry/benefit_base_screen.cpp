#include "entry/benefit_base_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "entry/screen_output.h"
#include "plan/rounding.h"
#include "ui/entry_box.h"
#include "ui/number_text.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 3;
constexpr int16_t kValueRow = 5;
constexpr int16_t kValueCol = 24;
constexpr int16_t kValueWidth = 7;
constexpr int16_t kHighestBenefit = 9999;

constexpr std::array<PlacedText, 8> kTexts{{
    {2, 3, "Enter your basic Social Security Monthly Benefit income.", 3},
    {5, 3, "Monthly income, $ = ", 3},
    {7, 5, "Press ENTER to continue when correct."},
    {8, 5, "To change, press the down arrow and enter new data."},
    {10, 2, "If married, your spouse will receive 50 percent of your", 3},
    {11, 2, "basic Social Security benefit.  This is automatically", 3},
    {12, 2, "included in the calculations. (Do NOT include that amount", 3},
    {13, 2, "in the above monthly benefit income.)", 3},
}};

// Amounts above the highest benefit are stored as that; a number that rounds below the
// 16-bit range has no place in the field and leaves the old amount.
void StoreBenefit(int16_t& benefit, double typed) {
  const double whole = RoundHalfEven(typed);
  if (whole < INT16_MIN) return;
  benefit = static_cast<int16_t>(std::min<double>(whole, kHighestBenefit));
}

void EnterBenefit(Session& s) {
  const std::string typed = ui::ReadEntryText(s.kit, 16, 17, 66, kIfCorrectPrompt);
  int16_t& benefit = s.plan.inputs.monthlyBenefit;
  if (!typed.empty()) StoreBenefit(benefit, ui::ReadNumber(typed));
  benefit = std::min(benefit, kHighestBenefit);
  Overwrite(s.kit, kValueRow, kValueCol, kValueWidth, kValueCol, ui::NumberText(benefit));
  if (!typed.empty()) KeepPlan(s);
}

}  // namespace

void BenefitBaseScreen(Session& s) {
  OpenInputWindow(s.kit, kWindow, 6, 10, 20, 70, 0, 0, "Social Security Wages Data");
  PrintAll(s.kit, kTexts);
  PrintAt(s.kit, kValueRow, kValueCol, ui::NumberText(s.plan.inputs.monthlyBenefit));
  while (true) {
    s.kit.RunDialog(0, 0);
    const int16_t event = s.kit.DialogEvent(0);
    if (event == ui::kEventEnter || event == ui::kEventMenuChoice) break;
    if (event == ui::kEventDown) EnterBenefit(s);
  }
  CloseInputWindow(s.kit, kWindow);
}

}  // namespace velmora
