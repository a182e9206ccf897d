#pragma once
// The results without the screen: the printed report, or the comparison table as CSV,
// for a plan calculated afresh. Written with C stdio rather than iostreams, so that the
// program carries no stream or locale machinery it would set up at every start.

#include <cstdio>
#include <optional>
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

// Writes the report (kReport), the CSV (kCsv), the decision grid (kGrid, kGridCsv) or the
// odds (kOdds, kOddsCsv) to out. 0, or 1 with a message on err when out does not take it
// all, or, with nothing written, when a figure is out of range; 2 with the reason when
// the plan cannot have odds (the rules of 1994, a sex not given). A report's title names
// planName, if any.
int WriteHeadless(RunMode mode, const Plan& plan, std::FILE* out, std::FILE* err,
                  const std::optional<std::string>& planName = std::nullopt);

// Writes text to out and flushes it: 0, or 1 with a message on err when out does not
// take it all (a full disk, a reader that went away).
int WriteOutput(const std::string& text, std::FILE* out, std::FILE* err);

}  // namespace velmora
