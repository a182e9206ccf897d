#pragma once

#include "shell/session.h"

namespace velmora {

void InterestRatesScreen(Session& s);

}  // namespace velmora
