#pragma once

#include "shell/session.h"

namespace velmora {

void IncomeTaxScreen(Session& s);

}  // namespace velmora
