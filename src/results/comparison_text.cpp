#include "results/comparison_text.h"

#include "engine/plan_household.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

constexpr ComparisonLayout k1994Layout{
    "                  |---- BASE CASE ----|---- OPTION CASE----|--- DIFFERENCE ---",
    "Your   Income      SocSec Income Net     SocSec Income Net   Annual Cumulative",
    "Age Earned Other   w/COLA  Tax  Income   w/COLA  Tax  Income        + Interest",
    k1994ColumnStarts,
    kComparisonColumns,
};

constexpr ComparisonLayout kCurrentLawLayout{
    "                     |---- BASE CASE ----|--- OPTION CASE ---|-- DIFFERENCE --",
    "    Your    Income     SocSec Income Net   SocSec Income Net Annual Cumulative",
    "Year Age Earned Other  w/COLA  Tax  Income w/COLA  Tax  Income      + Interest",
    kCurrentLawColumnStarts,
    kCurrentLawShownColumns,
};

// A year, a blank and the marked age, which takes a fourth place from 100 on.
constexpr size_t kAgePlaces = 4;

}  // namespace

const ComparisonLayout& ComparisonLayoutOf(const PlanInputs& in) {
  return IsCurrentLaw(in.rules) ? kCurrentLawLayout : k1994Layout;
}

std::optional<int> RowYearOf(const PlanInputs& in, int age) {
  const BenefitLaw* law = RuleSetDataOf(in.rules).currentBenefitLaw;
  if (!law) return std::nullopt;
  return RowYear(in, *law, age);
}

std::string ComparisonRowLabel(const Plan& plan, int age) {
  std::string label = MarkedAge(age, IsSurvivorAge(TaxLawOf(plan), plan.inputs, age));
  const std::optional<int> year = RowYearOf(plan.inputs, age);
  if (!year) return label;
  if (label.size() < kAgePlaces) label.insert(0, kAgePlaces - label.size(), ' ');
  return std::to_string(*year) + label;
}

}  // namespace velmora
