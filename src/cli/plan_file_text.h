#pragma once
// The plan file that keeps a plan's inputs: the fields that LoadPlanFile reads, with
// numbers that read back as the very same values.

#include <string>

#include "plan/plan.h"

namespace velmora {

// JSON text, one field a line; the tables hold their entries that are not 0 from 62 to
// the last age of the comparison: the life expectancy, or the worker's age in the
// spouse's last year when the spouse outlives the worker. The deductions are kept as
// they stand, so the file turns off the raising to the standard deduction that reading
// would otherwise do. The fields of the household by month are written under current law
// only where they differ from their defaults (the spouse's only with a spouse), so that a
// plan without them is saved as before.
std::string PlanFileText(const Plan& plan);

}  // namespace velmora
