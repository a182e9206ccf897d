#pragma once
// The title of a report printed now.

#include <optional>
#include <string>

#include "results/report_lines.h"

namespace velmora {

// The title of a report run now ("24 December 2026"), for the plan file of that name, if any.
// SOURCE_DATE_EPOCH, when set to a whole number of seconds, stands for the time of the run, so that
// a report can be made again byte for byte.
ReportTitle TitleOfRun(const std::optional<std::string>& planName);

}  // namespace velmora
