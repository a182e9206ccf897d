#pragma once
// The value columns of the year-by-year comparison, in their order on screen and on
// paper, and the columns (1-based, counted from the row's first character) where their
// values start: those of 1994, and those of current law, whose rows begin with their
// year and so keep the values in narrower columns further right.

#include <array>
#include <cstdint>

#include "plan/plan.h"

namespace velmora {

struct ComparisonColumn {
  AgeTable AgeTables::*table;
  const char* name;  // the table's own name, for exported data
};

inline constexpr std::array<ComparisonColumn, 10> kComparisonColumns{{
    {&AgeTables::earnedIncome, "earnedIncome"},
    {&AgeTables::otherIncome, "otherIncome"},
    {&AgeTables::baseBenefit, "baseBenefit"},
    {&AgeTables::baseTax, "baseTax"},
    {&AgeTables::baseNetIncome, "baseNetIncome"},
    {&AgeTables::optionBenefit, "optionBenefit"},
    {&AgeTables::optionTax, "optionTax"},
    {&AgeTables::optionNetIncome, "optionNetIncome"},
    {&AgeTables::yearlyDifference, "yearlyDifference"},
    {&AgeTables::cumulativeWithInterest, "cumulativeWithInterest"},
}};

using ComparisonColumns = std::array<ComparisonColumn, kComparisonColumns.size()>;

// On screen and on paper current law shows the household's wages as they count: both
// people's, each in the years that person lives in. The CSV keeps each person's own.
constexpr ComparisonColumns WithHouseholdWages(ComparisonColumns columns) {
  columns[0] = {&AgeTables::wages, "wages"};
  return columns;
}
inline constexpr ComparisonColumns kCurrentLawShownColumns = WithHouseholdWages(kComparisonColumns);

using ColumnStarts = std::array<int16_t, kComparisonColumns.size()>;

inline constexpr ColumnStarts k1994ColumnStarts{4, 11, 19, 26, 32, 41, 48, 54, 61, 69};
inline constexpr ColumnStarts kCurrentLawColumnStarts{9, 16, 23, 30, 36, 43, 50, 56, 63, 70};

}  // namespace velmora
