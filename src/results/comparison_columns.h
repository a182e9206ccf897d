#pragma once
// The value columns of the year-by-year comparison, in their order on screen and on
// paper, with the column (1-based, counted from the row's first character) where each
// value starts.

#include <array>
#include <cstdint>

#include "plan/plan.h"

namespace velmora {

struct ComparisonColumn {
  int16_t column;
  AgeTable AgeTables::*table;
  const char* name;  // the table's own name, for exported data
};

inline constexpr std::array<ComparisonColumn, 10> kComparisonColumns{{
    {4, &AgeTables::earnedIncome, "earnedIncome"},
    {11, &AgeTables::otherIncome, "otherIncome"},
    {19, &AgeTables::baseBenefit, "baseBenefit"},
    {26, &AgeTables::baseTax, "baseTax"},
    {32, &AgeTables::baseNetIncome, "baseNetIncome"},
    {41, &AgeTables::optionBenefit, "optionBenefit"},
    {48, &AgeTables::optionTax, "optionTax"},
    {54, &AgeTables::optionNetIncome, "optionNetIncome"},
    {61, &AgeTables::yearlyDifference, "yearlyDifference"},
    {69, &AgeTables::cumulativeWithInterest, "cumulativeWithInterest"},
}};

}  // namespace velmora
