#pragma once
// The printed report as lines of text, without the printer: the input data, the
// comparison of every age and the closing explanation.

#include <optional>
#include <string>
#include <vector>

#include "plan/plan.h"

namespace velmora {

// The first line of a report under the rules of current law, naming their year; none
// under the rules of 1994.
std::optional<std::string> RulesLine(RuleSet rules);

// Reads a plan after a completed calculation. A value that runs past the start of the
// next column ends its line; the rest of the row continues on the next line, indented
// to that column.
std::vector<std::string> ReportLines(const Plan& plan);

}  // namespace velmora
