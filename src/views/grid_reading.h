#pragma once
// The grid in one sentence: which start age is best for which life expectancies.

#include <string>
#include <vector>

#include "views/decision_grid.h"

namespace velmora {

// Like "start at 62 if you live to 76 or less, at 67 from 77 to 83, at 70 from 84".
std::string GridReading(const std::vector<GridRow>& rows);

}  // namespace velmora
