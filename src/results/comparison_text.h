#pragma once
// What the screen table and the printed report write the same way: the heading lines,
// the label of a row and the text of one value of the comparison.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/filing.h"
#include "plan/plan.h"
#include "plan/tax_law.h"
#include "results/comparison_columns.h"
#include "session/current_law_words.h"
#include "text/number_text.h"

namespace velmora {

// The three heading lines of the comparison, the first with a bar before each group of
// columns (the report prints blanks for the bars), and where the values start.
struct ComparisonLayout {
  std::string_view groups;
  std::string_view captions;
  std::string_view units;
  const ColumnStarts& starts;
  const ComparisonColumns& columns;
};

// The layout of 1994, or of current law with the year before the age.
const ComparisonLayout& ComparisonLayoutOf(const PlanInputs& in);

// The calendar year of a row of the comparison under current law; none under the rules of
// 1994, whose rows are ages alone.
std::optional<int> RowYearOf(const PlanInputs& in, int age);

// The label of a row of the comparison: its age, marked in the survivor's years (" 86",
// "S87"), under current law after the row's year ("2049  86", "2050 S87").
std::string ComparisonRowLabel(const Plan& plan, int age);

// Under current law the spouse's monthly payment at full retirement age, as the summary
// and the report show it: the own benefit, or half the worker's as SSA pays it (to the
// whole dollar) when that is larger.
inline int16_t CurrentLawSpouseBase(const PlanInputs& in) {
  return std::max<int16_t>(in.spouseOwnBenefit, static_cast<int16_t>(in.monthlyBenefit / 2));
}

// Whether the comparison has survivor's years, which its legend then explains.
inline bool HasSurvivorAges(const Plan& plan) {
  return IsSurvivorAge(TaxLawOf(plan), plan.inputs, plan.inputs.lifeExpectancy + 1);
}

inline std::string ComparisonValueText(const AgeTables& tables, const ComparisonColumn& column,
                                       int age) {
  return text::NumberText((tables.*column.table)[age]);
}

}  // namespace velmora
