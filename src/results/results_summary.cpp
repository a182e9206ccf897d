#include "results/results_summary.h"

#include <array>
#include <string>

#include "results/comparison_text.h"
#include "results/verdict.h"
#include "session/current_law_words.h"
#include "session/main_screen.h"
#include "text/number_text.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 4;
constexpr int16_t kLabelColumn = 4;
constexpr int16_t kSelfColumn = 60;
constexpr int16_t kSpouseColumn = 67;
constexpr int16_t kBreakevenRow = 17;
constexpr int16_t kBreakevenColumn = 43;

// The window's interior starts at screen row 4, so a label's window row is 3 less
// than the screen row its values stand on.
constexpr int16_t kWindowRowOffset = 3;

enum ValueRow : int16_t {
  kCurrentAgeRow = 7,
  kRetirementAgeRow,
  kLifeExpectancyRow,
  kBaseRow,
  kInterestRow,
  kInflationRow,
  kColaRow,
  kPenaltyRow,
  kLateCreditRow,
  kSpouseOwnRow,  // current law only
};

void PrintLabel(ui::Kit& kit, int16_t windowRow, const std::string& text) {
  kit.LocateInWindow(windowRow, kLabelColumn);
  kit.PrintInWindow(2, text);
}

void PrintLabels(ui::Kit& kit, const PlanInputs& in) {
  PrintLabel(kit, 2,
             "Your Input Data" + std::string(37, ' ') + "Self" + std::string(3, ' ') + "Spouse");
  std::array<std::string, 9> labels{
      "Current Age, (ie/ 62)",
      "Retirement Age, (ie/ 65)",
      "Life Expectancy, (ie/ 85)",
      "Your Soc Sec BASE monthly payment, $",
      "Interest rate on early receipt of benefits, %/yr",
      "Inflation rate, %/yr",
      "Annual Cost of Living Adjustment (COLA), %/yr",
      "Penalty for early start, $/mo ",
      "Benefit for late start, $/mo ",
  };
  // Current law names its rules above the data, and its own normal retirement age.
  if (IsCurrentLaw(in.rules)) {
    PrintLabel(kit, 1, RulesCaption(in));
    labels[1] = "Retirement Age, (ie/ " + std::to_string(in.normalRetirementAge) + ")";
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    PrintLabel(kit, static_cast<int16_t>(kCurrentAgeRow - kWindowRowOffset + i), labels[i]);
  }
}

// Direct output in the colours the window's last print left: black on light grey.
void PrintAt(ui::Kit& kit, int16_t row, int16_t col, const std::string& text) {
  kit.LocateCursor(row, col);
  kit.PrintText(text, true);
}

template <typename Number>
void PrintNumberAt(ui::Kit& kit, int16_t row, int16_t col, Number value) {
  PrintAt(kit, row, col, text::PrintForm(text::NumberText(value)));
}

void PrintSelfColumn(ui::Kit& kit, const PlanInputs& in) {
  PrintNumberAt(kit, kCurrentAgeRow, kSelfColumn, in.currentAge);
  PrintNumberAt(kit, kRetirementAgeRow, kSelfColumn, in.retirementAge);
  PrintNumberAt(kit, kLifeExpectancyRow, kSelfColumn, in.lifeExpectancy);
  PrintNumberAt(kit, kBaseRow, kSelfColumn, in.monthlyBenefit);
  PrintNumberAt(kit, kInterestRow, kSelfColumn, in.interestRate);
  PrintNumberAt(kit, kInflationRow, kSelfColumn, in.inflationRate);
  PrintNumberAt(kit, kColaRow, kSelfColumn, in.colaRate);
  PrintNumberAt(kit, kPenaltyRow, kSelfColumn, in.earlyReduction);
  PrintNumberAt(kit, kLateCreditRow, kSelfColumn, in.lateCredit);
}

void PrintSpouseColumn(ui::Kit& kit, const PlanInputs& in) {
  if (in.spouseAge <= 0) {
    PrintAt(kit, kCurrentAgeRow, kSpouseColumn, "NA");
    return;
  }
  PrintNumberAt(kit, kCurrentAgeRow, kSpouseColumn, in.spouseAge);
  PrintNumberAt(kit, kRetirementAgeRow, kSpouseColumn, in.spouseRetirementAge);
  PrintNumberAt(kit, kLifeExpectancyRow, kSpouseColumn, in.spouseLifeExpectancy);
  // The screen shows the exact half; only the printed report rounds it. Current law shows
  // what the spouse is paid at full retirement age.
  if (IsCurrentLaw(in.rules))
    PrintNumberAt(kit, kBaseRow, kSpouseColumn, CurrentLawSpouseBase(in));
  else
    PrintNumberAt(kit, kBaseRow, kSpouseColumn, static_cast<float>(in.monthlyBenefit * 0.5f));
  PrintNumberAt(kit, kPenaltyRow, kSpouseColumn, in.spouseEarlyReduction);
  PrintAt(kit, kLateCreditRow, kSpouseColumn, "NA");
  if (!IsCurrentLaw(in.rules)) return;
  PrintLabel(kit, kSpouseOwnRow - kWindowRowOffset,
             "Spouse's own benefit at full retirement age, $");
  PrintNumberAt(kit, kSpouseOwnRow, kSpouseColumn, in.spouseOwnBenefit);
}

void PrintExplanation(ui::Kit& kit, const std::array<const char*, 3>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    PrintLabel(kit, static_cast<int16_t>(kBreakevenRow - kWindowRowOffset + 2 + i), lines[i]);
}

// Current law tells a late start when it has made up for the years it waited.
void PrintCatchUp(ui::Kit& kit, const Plan& plan) {
  const PlanInputs& in = plan.inputs;
  if (!IsCurrentLaw(in.rules) || in.retirementAge <= in.normalRetirementAge) return;
  PrintLabel(kit, kBreakevenRow - kWindowRowOffset, CatchUpSentence(plan));
  PrintExplanation(kit, {"(Your cumulative difference, including interest, is negative",
                         "while only the BASE CASE pays, as shown on the last column of",
                         "the table on the next screen.)"});
}

void PrintBreakeven(ui::Kit& kit, const PlanInputs& in) {
  if (in.normalRetirementAge <= in.retirementAge) return;
  constexpr int16_t row = kBreakevenRow - kWindowRowOffset;
  PrintLabel(kit, row, "Your optional case is better until  ");
  PrintExplanation(
      kit, {"(At this age your cumulative difference, including interest,",
            "goes negative, as shown on the last column of the table", "on the next screen.)"});
  kit.LocateCursor(kBreakevenRow, kBreakevenColumn);
  if (in.breakevenAge > 0) {
    kit.PrintText("your age", false);
    kit.PrintText(text::PrintForm(text::NumberText(in.breakevenAge)), false);
    kit.PrintText(".", true);
  } else {
    kit.PrintText("after you die.", true);
  }
}

}  // namespace

void ShowResultsSummary(Session& s) {
  ui::Kit& kit = s.kit;
  const PlanInputs& in = s.plan.inputs;
  // The window's shadow would show the status line's last letter beside the bottom-right
  // corner of its border; without the line the shadow falls on the background.
  ClearStatusLine(s);
  kit.OpenWindow(kWindow, 4, 5, 22, 75, 0, 7, 0, 7, 0, 0, 0, 0, 0, 2, "COMPARISON");
  kit.HideMouse();
  PrintLabels(kit, in);
  PrintSelfColumn(kit, in);
  PrintSpouseColumn(kit, in);
  PrintBreakeven(kit, in);
  PrintCatchUp(kit, s.plan);
  PrintAt(kit, 22, 28, "Press any key to continue");
  kit.WaitKey();
  kit.ShowMouse();
  kit.CloseWindow(kWindow);
  RedrawMainScreen(s);
}

}  // namespace velmora
