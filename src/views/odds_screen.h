#pragma once

#include "session/session.h"

namespace velmora {

// The odds of the plan, as --odds writes them, in a window that scrolls; without the
// sexes of both persons, a message that says where to enter them.
void ShowOdds(Session& s);

}  // namespace velmora
