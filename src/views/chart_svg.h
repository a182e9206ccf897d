#pragma once
// The chart of the start ages as a standalone SVG 1.1 picture of 1000 by 600.

#include <string>

#include "views/chart_lines.h"

namespace velmora {

std::string ChartSvg(const ChartLines& chart);

}  // namespace velmora
