#pragma once
// The results without the screen: the printed report, or the comparison table as CSV,
// for a plan calculated afresh.

#include <optional>
#include <ostream>
#include <string>

#include "cli/command_line.h"
#include "plan/plan.h"
#include "results/report_lines.h"

namespace velmora {

// The lines of the printed report, each with its line end.
std::string ReportText(Plan plan, const ReportTitle& title = {});

// A header row (age and the table names of the value columns), then one row for every
// age from 62 to the last age of the comparison.
std::string ComparisonCsv(Plan plan);

// Writes the report (kReport), the CSV (kCsv) or the decision grid (kGrid, kGridCsv) to
// out. 0, or 1 with a message on err when out does not take it all, or, with nothing
// written, when a figure is out of range. A report's title names planName, if any.
int WriteHeadless(RunMode mode, const Plan& plan, std::ostream& out, std::ostream& err,
                  const std::optional<std::string>& planName = std::nullopt);

// Writes text to out and flushes it: 0, or 1 with a message on err when out does not
// take it all (a full disk, a reader that went away).
int WriteOutput(const std::string& text, std::ostream& out, std::ostream& err);

}  // namespace velmora
