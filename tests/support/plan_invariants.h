#pragma once
// What the input screens promise about the planning data, whatever the user types: the
// soak checks it after every event.

#include <string>
#include <vector>

#include "plan/plan.h"

namespace velmora {

// The broken promises, each as a sentence; empty when all hold. Some promises hold only
// once the user is back on the main menu (the age screen clears a spouse's defaults on
// leaving), so atMainMenu asks for those too.
std::vector<std::string> BrokenPlanPromises(const Plan& plan, bool atMainMenu);

}  // namespace velmora
