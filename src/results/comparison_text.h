#pragma once
// What the screen table and the printed report write the same way: the two caption
// lines under the group captions, and the text of one value of the comparison.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/filing.h"
#include "plan/plan.h"
#include "plan/tax_law.h"
#include "results/comparison_columns.h"
#include "session/current_law_words.h"
#include "text/number_text.h"

namespace velmora {

inline constexpr std::string_view kComparisonCaptions =
    "Your   Income      SocSec Income Net     SocSec Income Net   Annual Cumulative";
inline constexpr std::string_view kComparisonUnits =
    "Age Earned Other   w/COLA  Tax  Income   w/COLA  Tax  Income        + Interest";

// Under current law the spouse's monthly payment at full retirement age, as the summary
// and the report show it: the own benefit, or half the worker's as SSA pays it (to the
// whole dollar) when that is larger.
inline int16_t CurrentLawSpouseBase(const PlanInputs& in) {
  return std::max<int16_t>(in.spouseOwnBenefit, static_cast<int16_t>(in.monthlyBenefit / 2));
}

// The age of a row of the comparison, marked in the survivor's years.
inline std::string ComparisonAgeText(const Plan& plan, int age) {
  return MarkedAge(age, IsSurvivorAge(TaxLawOf(plan), plan.inputs, age));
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
