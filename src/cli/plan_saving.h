#pragma once
// Keeping the plan in the session's save file (--save, or the Files menu's Save as).

#include <optional>
#include <string>

#include "session/session.h"

namespace velmora {

// Writes the session's plan to its save file, if it has one. A save that fails is
// reported in a message box over the screen that is open, and the session goes on.
// Whether the plan is now kept there.
bool SavePlan(Session& s);

// Writes the plan to path, which becomes the session's save file. The reason it could not
// be written otherwise; the save file then stays as it was.
std::optional<std::string> SavePlanAs(Session& s, const std::string& path);

}  // namespace velmora
