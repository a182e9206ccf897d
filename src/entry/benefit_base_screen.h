#pragma once

#include "shell/session.h"

namespace velmora {

void BenefitBaseScreen(Session& s);

}  // namespace velmora
