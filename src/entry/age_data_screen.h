#pragma once

#include "session/session.h"

namespace velmora {

void AgeDataScreen(Session& s);

}  // namespace velmora
