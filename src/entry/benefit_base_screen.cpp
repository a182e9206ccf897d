#include "entry/benefit_base_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entry/household_choices.h"
#include "entry/screen_output.h"
#include "entry/typed_number.h"
#include "plan/input_limits.h"
#include "plan/rounding.h"
#include "session/record_words.h"
#include "text/number_text.h"
#include "ui/entry_box.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 3;
constexpr int16_t kWindowRow = 6;  // the screen row of the window's first row
constexpr int16_t kValueRow = 5;
constexpr int16_t kValueCol = 24;
constexpr int16_t kValueWidth = 7;
constexpr InputLimit kBenefitLimit = kInputLimits.monthlyBenefit;
constexpr InputLimit kSpouseOwnLimit = kInputLimits.spouseOwnBenefit;
constexpr auto kHighestBenefit = static_cast<int16_t>(kBenefitLimit.high);
constexpr int16_t kSpouseOwnRow = 6;
constexpr int16_t kSpouseOwnCol = 52;
constexpr int16_t kRefusalRow = 15;
constexpr int16_t kTextWidth = 61;
constexpr int16_t kNoteRow = 4;
constexpr int16_t kNoteCol = 3;
constexpr std::string_view kRecordNote = "Worked out from your record; redone as the wages change.";
constexpr int16_t kEstimateRow = 9;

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

// Current law asks for the benefit as the statement gives it, and for the spouse's own.
constexpr std::array<PlacedText, 10> kCurrentLawTexts{{
    {2, 3, "Enter your Social Security monthly benefit at full", 3},
    {3, 3, "retirement age, from your Social Security statement.", 3},
    {5, 3, "Monthly benefit, $ = ", 3},
    {7, 5, "Press ENTER to continue when correct."},
    {8, 5, "To change, press the down arrow and enter new data."},
    {10, 2, "If married, your spouse also receives a benefit on your", 3},
    {11, 2, "record: up to half of your benefit at full retirement", 3},
    {12, 2, "age, less the spouse's own benefit, reduced for a start", 3},
    {13, 2, "before the spouse's full retirement age.  This is", 3},
    {14, 2, "included in the calculations.", 3},
}};

// Amounts above the highest benefit are stored as that; a number that rounds below the
// lowest has no place in the field and leaves the old amount.
void StoreBenefit(int16_t& benefit, double typed) {
  const double whole = RoundHalfEven(typed);
  if (whole < kBenefitLimit.low) return;
  benefit = static_cast<int16_t>(std::min<double>(whole, kHighestBenefit));
}

// Only a run with an earnings record (current law) shows the line; it goes once the
// amount is no longer the record's. The statement's own estimate stays beside it.
void ShowRecordNote(Session& s) {
  const PlanInputs& in = s.plan.inputs;
  if (in.recordBenefit == 0) return;
  const bool fromRecord = in.monthlyBenefit == in.recordBenefit;
  Overwrite(s.kit, kNoteRow, kNoteCol, static_cast<int16_t>(kRecordNote.size()), kNoteCol,
            fromRecord ? kRecordNote : "");
  const std::string estimate = FullRetirementEstimateLine(s.statedEstimates);
  if (!estimate.empty()) PrintAt(s.kit, kEstimateRow, kNoteCol, estimate);
}

// Under current law the box names the amount it changes and its value now.
std::string ReadAmount(Session& s, std::string_view field, int16_t now) {
  if (!IsCurrentLaw(s.plan.inputs.rules))
    return ui::ReadEntryText(s.kit, 16, 17, 66, kIfCorrectPrompt);
  const std::string caption = std::string(field) + ", now " + text::DollarsText(now);
  return ui::ReadNamedEntry(s.kit, 16, 17, 69, caption);
}

void EnterBenefit(Session& s) {
  const std::string typed =
      ReadAmount(s, "Monthly benefit at full retirement age", s.plan.inputs.monthlyBenefit);
  int16_t& benefit = s.plan.inputs.monthlyBenefit;
  if (!typed.empty()) StoreBenefit(benefit, text::ReadNumber(typed));
  benefit = std::min(benefit, kHighestBenefit);
  Overwrite(s.kit, kValueRow, kValueCol, kValueWidth, kValueCol, text::NumberText(benefit));
  ShowRecordNote(s);
  if (!typed.empty()) KeepPlan(s);
}

bool AsksSpouseOwnBenefit(const PlanInputs& in) {
  return IsCurrentLaw(in.rules) && in.spouseAge > 0;
}

// Under the 1994 rules the window's last row: printed so that it stays in place, without
// scrolling. An empty refusal clears it.
void ShowRefusal(Session& s, const std::string& refusal) {
  PrintAt(s.kit, kRefusalRow, 1, std::string(kTextWidth, ' '), -1);
  if (!refusal.empty()) PrintAt(s.kit, kRefusalRow, 2, refusal, -1);
}

void EnterSpouseOwnBenefit(Session& s) {
  const std::string typed =
      ReadAmount(s, "Spouse's own benefit at full retirement age", s.plan.inputs.spouseOwnBenefit);
  ShowRefusal(s, {});
  if (typed.empty()) return;
  // The spouse's own benefit takes what a plan file takes: whole dollars from 0 to 9999.
  if (const std::optional<int> own = TypedWholeNumber(typed, kSpouseOwnLimit)) {
    s.plan.inputs.spouseOwnBenefit = static_cast<int16_t>(*own);
    Overwrite(s.kit, kSpouseOwnRow, kSpouseOwnCol, kValueWidth, kSpouseOwnCol,
              text::NumberText(s.plan.inputs.spouseOwnBenefit));
    KeepPlan(s);
  } else {
    ShowRefusal(s, "Not taken: enter whole dollars " + RangeText(kSpouseOwnLimit) + ".");
  }
}

// The keys of the rows that current law adds below the texts.
void EnterChoiceOfKey(Session& s) {
  if (const auto refusal = EnterHouseholdChoice(s, s.kit.DialogEvent(2))) ShowRefusal(s, *refusal);
}

void Draw(Session& s) {
  const PlanInputs& in = s.plan.inputs;
  if (!IsCurrentLaw(in.rules)) {
    PrintAll(s.kit, kTexts);
  } else {
    PrintAll(s.kit, kCurrentLawTexts);
    DrawHouseholdChoices(s);
  }
  PrintAt(s.kit, kValueRow, kValueCol, text::NumberText(in.monthlyBenefit));
  if (!AsksSpouseOwnBenefit(in)) return;
  PrintAt(s.kit, kSpouseOwnRow, 3, "Spouse's own benefit at full retirement age, $ = ", 3);
  PrintAt(s.kit, kSpouseOwnRow, kSpouseOwnCol, text::NumberText(in.spouseOwnBenefit));
}

}  // namespace

void BenefitBaseScreen(Session& s) {
  // Current law's window is taller by the rows of its choices.
  const bool currentLaw = IsCurrentLaw(s.plan.inputs.rules);
  const int16_t lastRow = currentLaw ? kWindowRow + kBenefitCutRow - 1 : kWindowRow + 14;
  OpenInputWindow(s.kit, kWindow, kWindowRow, 10, lastRow, 70, 0, 0, "Social Security Wages Data");
  Draw(s);
  ShowRecordNote(s);
  while (true) {
    s.kit.RunDialog(0, 0);
    const int16_t event = s.kit.DialogEvent(0);
    if (event == ui::kEventEnter || event == ui::kEventMenuChoice) break;
    if (currentLaw && event == ui::kEventOtherKey) EnterChoiceOfKey(s);
    if (event != ui::kEventDown) continue;
    EnterBenefit(s);
    // A married worker's entry goes on to the spouse's own benefit.
    if (AsksSpouseOwnBenefit(s.plan.inputs)) EnterSpouseOwnBenefit(s);
  }
  CloseInputWindow(s.kit, kWindow);
}

}  // namespace velmora
