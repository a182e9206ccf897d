#pragma once

#include "session/session.h"

namespace velmora {

void IncomeTaxScreen(Session& s);

// Raises every deduction from age 62 to the life expectancy to at least the standard
// deduction of its year; a larger entry stays as it is.
void ApplyDeductionFloors(Plan& plan);

}  // namespace velmora
