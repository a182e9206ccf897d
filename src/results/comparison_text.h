#pragma once
// What the screen table and the printed report write the same way: the two caption
// lines under the group captions, and the text of one value of the comparison.

#include <cstdint>
#include <string>
#include <string_view>

#include "plan/plan.h"
#include "results/comparison_columns.h"
#include "ui/number_text.h"

namespace velmora {

// The first age of every comparison, on screen and on paper.
inline constexpr int16_t kFirstTableAge = 62;

inline constexpr std::string_view kComparisonCaptions =
    "Your   Income      SocSec Income Net     SocSec Income Net   Annual Cumulative";
inline constexpr std::string_view kComparisonUnits =
    "Age Earned Other   w/COLA  Tax  Income   w/COLA  Tax  Income        + Interest";

inline std::string ComparisonValueText(const AgeTables& tables, const ComparisonColumn& column,
                                       int age) {
  return ui::NumberText((tables.*column.table)[age]);
}

}  // namespace velmora
