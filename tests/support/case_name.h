#pragma once
// Names for the cases of parameterised tests, made of what gtest allows (letters, digits
// and underscores) and the same in every build, so that ctest, its -R filter and a
// failure report name the case.

#include <string>
#include <string_view>

#include "plan/rule_set.h"

namespace velmora {

// The text with its signs spelled out: "-2.5" is "Minus2Point5", " 6 2" "Blank6Blank2",
// the empty text "Empty".
std::string CaseName(std::string_view text);

// The shortest text that reads back as the value, spelled as CaseName spells it.
std::string CaseName(float value);

// "Rules1994", "Rules2026", ...
std::string RulesName(RuleSet rules);

}  // namespace velmora
