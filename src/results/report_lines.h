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

// What the title line of a current-law report holds: the day of the run ("24 December
// 2026") and the plan file's name, if any.
struct ReportTitle {
  std::string date;
  std::string planName;
};

// Reads a plan after a completed calculation. A value that runs past the start of the
// next column ends its line; the rest of the row continues on the next line, indented
// to that column. A report of current law begins with its title line, tells what each
// person is paid a month after the starts and ends with the verdict on the start age.
std::vector<std::string> ReportLines(const Plan& plan, const ReportTitle& title = {});

}  // namespace velmora
