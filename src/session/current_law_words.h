#pragma once
// Words that the screens and the report of current law share: the name of the rules
// their figures follow, and the mark of the survivor's years.

#include <string>
#include <string_view>

#include "plan/plan.h"

namespace velmora {

// "Rules of 2026": the current year of the plan's rule set.
std::string RulesCaption(const PlanInputs& in);

// Stands in the sign place before an age of the survivor's years.
inline constexpr char kSurvivorMark = 'S';
inline constexpr std::string_view kSurvivorLegend =
    "S = the survivor's years, after your life expectancy";

// The age as the tables write it (" 86"), marked when it is one of the survivor's.
std::string MarkedAge(int age, bool survivor);

}  // namespace velmora
