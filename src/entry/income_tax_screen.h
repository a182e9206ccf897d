#pragma once

#include "session/session.h"

namespace velmora {

void IncomeTaxScreen(Session& s);

}  // namespace velmora
