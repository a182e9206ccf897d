#pragma once
// The grid in one sentence: which start age is best for which life expectancies.

#include <string>
#include <vector>

#include "plan/rule_set.h"
#include "views/decision_grid.h"

namespace velmora {

// Like "start at 62 if you live to 76 or less, at 67 from 77 to 83, at 70 from 84". Under
// current law the first stretch begins at the grid's first life, one that reaches its
// start ("start at 62 if you live from 63 to 76, ..."): no life shorter than a start is
// told to start then.
std::string GridReading(const std::vector<GridRow>& rows, RuleSet rules);

}  // namespace velmora
