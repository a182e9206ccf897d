#pragma once

#include "session/session.h"

namespace velmora {

void BenefitBaseScreen(Session& s);

}  // namespace velmora
