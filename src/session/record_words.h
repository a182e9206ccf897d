#pragma once
// Words that the Social Security screen and --explain share about a benefit from an
// earnings record and the statement's own estimates beside it.

#include <string>
#include <string_view>
#include <vector>

#include "plan/earnings_record.h"

namespace velmora {

// An age of whole years and months: "67", "66 and 10 months".
std::string AgeInWords(int years, int months);

// The estimates that give an age and an amount, in one sentence: "SSA's statement
// estimates $2,405 a month at 62, $3,437 at 67 and $4,261 at 70."; empty when none does.
std::string StatedEstimatesText(const std::vector<StatedEstimate>& estimates);

// Why the statement's figures are not the working's.
inline constexpr std::string_view kWhyEstimatesDiffer =
    "They differ from the benefit worked out here because SSA assumes you keep earning your "
    "last posted wages until you claim, while the working takes the wages of the plan's "
    "years and figures in today's dollars.";

// The statement's estimate at full retirement age with the assumption behind it, short
// enough for a line of the Social Security screen: "SSA: $3,437 at 67, if your last wages
// go on."; empty when the statement gives none.
std::string FullRetirementEstimateLine(const std::vector<StatedEstimate>& estimates);

}  // namespace velmora
