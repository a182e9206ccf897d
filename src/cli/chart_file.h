#pragma once
// The chart of a plan written to a file, or to standard output for "-".

#include <cstdio>
#include <string>

#include "plan/plan.h"

namespace velmora {

// A file is written beside its final name and renamed into place when complete, so a
// failed write leaves no partial chart and an earlier file as it was. 0, or 1 with a
// message on err.
int WriteChartFile(const Plan& plan, const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace velmora
