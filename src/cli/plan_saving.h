#pragma once
// Keeping the plan in the file that --save names.

#include "session/session.h"

namespace velmora {

// Writes the session's plan to its save file, if it has one. A save that fails is
// reported in a message box over the screen that is open, and the session goes on.
void SavePlan(Session& s);

}  // namespace velmora
