#pragma once
// The working of a benefit from an earnings record, as --explain writes it: every year
// with its earnings, cap, index factor and indexed amount, the years counted, the
// average, the formula, each cost-of-living adjustment and the monthly benefit, with the
// statement's own estimates beside it.

#include <string>

#include "cli/start_plan.h"

namespace velmora {

// The lines, each with its line end; text from the files is escaped. With the spouse's
// record each working is headed by whose it is, the worker's first.
std::string RecordWorkingText(const RecordStart& start);

}  // namespace velmora
