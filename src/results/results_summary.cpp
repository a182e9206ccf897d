#include "results/results_summary.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "results/comparison_text.h"
#include "results/monthly_lines.h"
#include "results/start_text.h"
#include "results/verdict.h"
#include "session/current_law_words.h"
#include "session/main_screen.h"
#include "text/number_text.h"
#include "text/text_layout.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 4;
constexpr int16_t kLabelColumn = 4;
constexpr int16_t kSelfColumn = 60;
constexpr int16_t kSpouseColumn = 67;
constexpr int16_t kBreakevenRow = 17;
constexpr int16_t kBreakevenColumn = 43;
constexpr int16_t kExplanationRow = 19;

// The window's interior starts at screen row 4, so a label's window row is 3 less
// than the screen row its values stand on.
constexpr int16_t kWindowRowOffset = 3;

// The rows of the values, counted from the first.
enum ValueRow : int16_t {
  kCurrentAgeRow,
  kRetirementAgeRow,
  kLifeExpectancyRow,
  kBaseRow,
  kInterestRow,
  kInflationRow,
  kColaRow,
  kPenaltyRow,
  kLateCreditRow,
  kSpouseOwnRow,  // current law only, as are the rows of the starts after it
};

// Current law shows the starts beneath the values, so its values stand right under their
// heading and its verdict right above the explanation.
int16_t ScreenRow(const PlanInputs& in, int row) {
  return static_cast<int16_t>((IsCurrentLaw(in.rules) ? 6 : 7) + row);
}

// Current law's verdict may tell a dip and take two rows; its explanation then takes two.
constexpr int16_t kVerdictRow = 18;
constexpr int kVerdictWidth = 66;
constexpr size_t kVerdictRows = 3;

void PrintLabel(ui::Kit& kit, int16_t screenRow, const std::string& text) {
  kit.LocateInWindow(static_cast<int16_t>(screenRow - kWindowRowOffset), kLabelColumn);
  kit.PrintInWindow(2, text);
}

void PrintLabels(ui::Kit& kit, const PlanInputs& in) {
  PrintLabel(kit, 5,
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
    PrintLabel(kit, 4, RulesCaption(in));
    labels[1] = "Retirement Age, (ie/ " + std::to_string(in.normalRetirementAge) + ")";
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    PrintLabel(kit, ScreenRow(in, static_cast<int>(i)), labels[i]);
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

template <typename Number>
void PrintValue(ui::Kit& kit, const PlanInputs& in, ValueRow row, int16_t col, Number value) {
  PrintNumberAt(kit, ScreenRow(in, row), col, value);
}

void PrintSelfColumn(ui::Kit& kit, const PlanInputs& in) {
  PrintValue(kit, in, kCurrentAgeRow, kSelfColumn, in.currentAge);
  PrintValue(kit, in, kRetirementAgeRow, kSelfColumn, in.retirementAge);
  PrintValue(kit, in, kLifeExpectancyRow, kSelfColumn, in.lifeExpectancy);
  PrintValue(kit, in, kBaseRow, kSelfColumn, in.monthlyBenefit);
  PrintValue(kit, in, kInterestRow, kSelfColumn, in.interestRate);
  PrintValue(kit, in, kInflationRow, kSelfColumn, in.inflationRate);
  PrintValue(kit, in, kColaRow, kSelfColumn, in.colaRate);
  PrintValue(kit, in, kPenaltyRow, kSelfColumn, in.earlyReduction);
  PrintValue(kit, in, kLateCreditRow, kSelfColumn, in.lateCredit);
}

void PrintSpouseColumn(ui::Kit& kit, const PlanInputs& in) {
  if (in.spouseAge <= 0) {
    PrintAt(kit, ScreenRow(in, kCurrentAgeRow), kSpouseColumn, "NA");
    return;
  }
  PrintValue(kit, in, kCurrentAgeRow, kSpouseColumn, in.spouseAge);
  PrintValue(kit, in, kRetirementAgeRow, kSpouseColumn, in.spouseRetirementAge);
  PrintValue(kit, in, kLifeExpectancyRow, kSpouseColumn, in.spouseLifeExpectancy);
  // The screen shows the exact half; only the printed report rounds it. Current law shows
  // what the spouse is paid at full retirement age.
  if (IsCurrentLaw(in.rules))
    PrintValue(kit, in, kBaseRow, kSpouseColumn, CurrentLawSpouseBase(in));
  else
    PrintValue(kit, in, kBaseRow, kSpouseColumn, static_cast<float>(in.monthlyBenefit * 0.5f));
  PrintValue(kit, in, kPenaltyRow, kSpouseColumn, in.spouseEarlyReduction);
  PrintAt(kit, ScreenRow(in, kLateCreditRow), kSpouseColumn, "NA");
  if (!IsCurrentLaw(in.rules)) return;
  PrintLabel(kit, ScreenRow(in, kSpouseOwnRow), "Spouse's own benefit at full retirement age, $");
  PrintValue(kit, in, kSpouseOwnRow, kSpouseColumn, in.spouseOwnBenefit);
}

template <size_t N>
void PrintExplanation(ui::Kit& kit, const std::array<const char*, N>& lines,
                      int16_t firstRow = kExplanationRow) {
  for (size_t i = 0; i < lines.size(); ++i)
    PrintLabel(kit, static_cast<int16_t>(firstRow + i), lines[i]);
}

constexpr std::array<const char*, 3> kBreakevenExplanation{
    "(At this age your cumulative difference, including interest,",
    "goes negative, as shown on the last column of the table", "on the next screen.)"};

constexpr std::array<const char*, 3> kLateStartExplanation{
    "(Your cumulative difference, including interest, is negative",
    "while only the BASE CASE pays, as shown on the last column of",
    "the table on the next screen.)"};

// Below a verdict that tells a dip, on the rows left.
constexpr std::array<const char*, 2> kVerdictOfTwoRowsExplanation{
    "(The cumulative difference, including interest, is the last",
    "column of the table on the next screen.)"};

// Current law shows each person's start, and says what the worker's start comes to.
void PrintCurrentLawVerdict(ui::Kit& kit, const Plan& plan) {
  const PlanInputs& in = plan.inputs;
  const std::vector<std::string> starts = StartLines(plan);
  for (size_t i = 0; i < starts.size(); ++i)
    PrintLabel(kit, ScreenRow(in, kSpouseOwnRow + 1 + static_cast<int>(i)), starts[i]);
  const std::vector<std::string> verdict =
      text::LayoutText(3, VerdictSentence(plan), kVerdictWidth);
  const size_t verdictRows = std::min(verdict.size(), kVerdictRows);
  for (size_t i = 0; i < verdictRows; ++i)
    PrintLabel(kit, static_cast<int16_t>(kVerdictRow + i), verdict[i]);
  const auto below = static_cast<int16_t>(kVerdictRow + verdictRows);
  if (StartCaseOf(plan) == StartCase::kBase) return;
  if (verdictRows == 3) {
    PrintExplanation(kit, std::array{"(See the last column of the table on the next screen.)"},
                     below);
  } else if (verdictRows == 2) {
    PrintExplanation(kit, kVerdictOfTwoRowsExplanation, below);
  } else if (StartCaseOf(plan) == StartCase::kEarly) {
    PrintExplanation(kit, kBreakevenExplanation);
  } else {
    PrintExplanation(kit, kLateStartExplanation);
  }
}

void PrintBreakeven(ui::Kit& kit, const PlanInputs& in) {
  if (in.normalRetirementAge <= in.retirementAge) return;
  PrintLabel(kit, kBreakevenRow, "Your optional case is better until  ");
  PrintExplanation(kit, kBreakevenExplanation);
  kit.LocateCursor(kBreakevenRow, kBreakevenColumn);
  if (in.breakevenAge > 0) {
    kit.PrintText("your age", false);
    kit.PrintText(text::PrintForm(text::NumberText(in.breakevenAge)), false);
    kit.PrintText(".", true);
  } else {
    kit.PrintText("after you die.", true);
  }
}

void OpenSummaryWindow(ui::Kit& kit) {
  kit.OpenWindow(kWindow, 4, 5, 22, 75, 0, 7, 0, 7, 0, 0, 0, 0, 0, 2, "COMPARISON");
}

// The second page of current law: what each person is paid a month, and the survivor.
void ShowMonthlyAmounts(ui::Kit& kit, const Plan& plan) {
  kit.CloseWindow(kWindow);
  OpenSummaryWindow(kit);
  PrintLabel(kit, 4, RulesCaption(plan.inputs));
  const std::vector<std::string> lines = MonthlyLines(plan);
  for (size_t i = 0; i < lines.size(); ++i) PrintLabel(kit, static_cast<int16_t>(6 + i), lines[i]);
  PrintAt(kit, 22, 28, "Press any key to continue");
  kit.WaitKey();
}

}  // namespace

void ShowResultsSummary(Session& s) {
  ui::Kit& kit = s.kit;
  const PlanInputs& in = s.plan.inputs;
  // The window's shadow would show the status line's last letter beside the bottom-right
  // corner of its border; without the line the shadow falls on the background.
  ClearStatusLine(s);
  OpenSummaryWindow(kit);
  kit.HideMouse();
  PrintLabels(kit, in);
  PrintSelfColumn(kit, in);
  PrintSpouseColumn(kit, in);
  if (IsCurrentLaw(in.rules)) {
    PrintCurrentLawVerdict(kit, s.plan);
    PrintAt(kit, 22, 17, "M: monthly amounts.  Press any key to continue");
  } else {
    PrintBreakeven(kit, in);
    PrintAt(kit, 22, 28, "Press any key to continue");
  }
  const ui::Event key = kit.WaitKey();
  if (IsCurrentLaw(in.rules) && (key.ch == 'm' || key.ch == 'M')) ShowMonthlyAmounts(kit, s.plan);
  kit.ShowMouse();
  kit.CloseWindow(kWindow);
  RedrawMainScreen(s);
}

}  // namespace velmora
