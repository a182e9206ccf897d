#pragma once

#include "session/session.h"

namespace velmora {

// The grid of every start age, as --grid writes it, in a window that scrolls.
void ShowStartAgeGrid(Session& s);

}  // namespace velmora
