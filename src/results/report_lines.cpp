#include "results/report_lines.h"

#include <algorithm>

#include "engine/calculation.h"
#include "plan/rounding.h"
#include "results/comparison_text.h"
#include "results/monthly_lines.h"
#include "results/start_text.h"
#include "results/verdict.h"

namespace velmora {
namespace {

// Values start in column 50, after the labels.
constexpr size_t kLabelWidth = 49;

std::string Padded(std::string label) {
  if (label.size() < kLabelWidth) label.resize(kLabelWidth, ' ');
  return label;
}

template <typename... Numbers>
std::string DataLine(const char* label, Numbers... values) {
  std::string line = Padded(label);
  ((line += text::PrintForm(text::NumberText(values))), ...);
  return line;
}

// The spouse's base on paper is in whole dollars.
int16_t SpouseBase(const PlanInputs& in) {
  if (in.spouseAge <= 0) return 0;
  if (IsCurrentLaw(in.rules)) return CurrentLawSpouseBase(in);
  return static_cast<int16_t>(RoundHalfEven(in.monthlyBenefit * 0.5));
}

void AddInputData(std::vector<std::string>& lines, const Plan& plan) {
  const PlanInputs& in = plan.inputs;
  lines.insert(lines.end(), 5, "");
  lines.push_back("Your Input Data" + std::string(34, ' ') + "Self Spouse");
  lines.emplace_back();
  lines.push_back(DataLine("Current Age", in.currentAge, in.spouseAge));
  lines.push_back(DataLine("Retirement Age", in.retirementAge, in.spouseRetirementAge));
  lines.push_back(DataLine("Life Expectancy", in.lifeExpectancy, in.spouseLifeExpectancy));
  lines.push_back(
      DataLine("Your Soc Sec BASE monthly payment, $", in.monthlyBenefit, SpouseBase(in)));
  if (IsCurrentLaw(in.rules) && in.spouseAge > 0)
    lines.push_back(Padded("Spouse's own benefit at full retirement age, $") + std::string(6, ' ') +
                    text::PrintForm(text::NumberText(in.spouseOwnBenefit)));
  lines.push_back(DataLine("Interest rate on early receipt of benefits, %/yr", in.interestRate));
  lines.push_back(DataLine("Inflation rate, %/yr", in.inflationRate));
  lines.push_back(DataLine("Annual Cost of Living Adjustment (COLA), %/yr", in.colaRate));
  lines.push_back(
      DataLine("Penalty for early start, $/mo", in.earlyReduction, in.spouseEarlyReduction));
  lines.push_back(DataLine("Benefit for late start, $/mo", in.lateCredit) + "  NA");
  for (std::string& start : StartLines(plan)) lines.push_back(std::move(start));
  if (IsCurrentLaw(in.rules)) {
    lines.emplace_back();
    for (std::string& line : MonthlyLines(plan)) lines.push_back(std::move(line));
  }
  lines.insert(lines.end(), 2, "");
}

void AddHeading(std::vector<std::string>& lines, const ComparisonLayout& layout) {
  std::string groups(layout.groups);
  std::replace(groups.begin(), groups.end(), '|', ' ');
  lines.push_back(std::move(groups));
  lines.emplace_back(layout.captions);
  lines.emplace_back(layout.units);
}

// Advances the print head of the current (last) line to column (1-based); a head already
// past it starts a new line indented to the column.
void TabTo(std::vector<std::string>& lines, size_t column) {
  const size_t head = lines.back().size() + 1;
  if (head > column) lines.emplace_back();
  lines.back().resize(column - 1, ' ');
}

void AddAgeRow(std::vector<std::string>& lines, const Plan& plan, int16_t age) {
  lines.push_back(ComparisonRowLabel(plan, age));
  const ComparisonLayout& layout = ComparisonLayoutOf(plan.inputs);
  for (size_t i = 0; i < layout.columns.size(); ++i) {
    TabTo(lines, static_cast<size_t>(layout.starts[i]));
    lines.back() += ComparisonValueText(plan.tables, layout.columns[i], age);
  }
}

void AddClosing(std::vector<std::string>& lines, const Plan& plan) {
  if (HasSurvivorAges(plan)) lines.emplace_back(kSurvivorLegend);
  lines.emplace_back();
  lines.emplace_back("The last column shows whether you are ahead (positive values) or behind");
  lines.emplace_back("(negative values) relative to the Base Case for your normal retirement age.");
  lines.emplace_back();
  lines.emplace_back("The year in which this value passes through zero is your breakeven year.");
  if (!IsCurrentLaw(plan.inputs.rules)) return;
  lines.emplace_back();
  lines.emplace_back(VerdictSentence(plan));
}

std::string TitleLine(const ReportTitle& title) {
  std::string line = "Velmora report of " + title.date;
  if (!title.planName.empty()) line += ", plan " + title.planName;
  return line;
}

}  // namespace

std::optional<std::string> RulesLine(RuleSet rules) {
  const RuleSetData& data = RuleSetDataOf(rules);
  if (!data.currentBenefitLaw) return std::nullopt;
  const std::string year(data.name);
  return "Rules of " + year + ": Social Security and federal income tax as in force in " + year;
}

std::vector<std::string> ReportLines(const Plan& plan, const ReportTitle& title) {
  std::vector<std::string> lines;
  // A report of current law names its day, its plan and its rules first; one of 1994 is
  // as it always was.
  if (std::optional<std::string> rulesLine = RulesLine(plan.inputs.rules)) {
    lines.push_back(TitleLine(title));
    lines.push_back(std::move(*rulesLine));
  }
  AddInputData(lines, plan);
  AddHeading(lines, ComparisonLayoutOf(plan.inputs));
  const int16_t lastAge = LastTableAge(plan.inputs);
  for (int16_t age = FirstTableAge(plan.inputs); age <= lastAge; ++age) AddAgeRow(lines, plan, age);
  AddClosing(lines, plan);
  return lines;
}

}  // namespace velmora
