#pragma once

#include "session/session.h"

namespace velmora {

void InterestRatesScreen(Session& s);

}  // namespace velmora
