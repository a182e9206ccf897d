#pragma once
// The chart of a plan written to a file, or to standard output for "-".

#include <cstdio>
#include <string>

#include "plan/plan.h"

namespace velmora {

// A file is written beside its final name and renamed into place when complete, so a
// failed write leaves no partial chart and an earlier file as it was; a FIFO or a device
// is written through (see output_target.h). 0; 1 with a message on err when the chart
// cannot be drawn or written; 2 when the target could never take it (a folder), before
// the chart is drawn.
int WriteChartFile(const Plan& plan, const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace velmora
