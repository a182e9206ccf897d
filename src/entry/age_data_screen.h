#pragma once

#include "shell/session.h"

namespace velmora {

void AgeDataScreen(Session& s);

}  // namespace velmora
