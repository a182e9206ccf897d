#pragma once

#include "session/session.h"

namespace velmora {

// The year-by-year comparison of both cases, sixteen ages at a time, scrolled with the
// Up and Down arrows and left with Enter or Esc.
void ShowComparisonTable(Session& s);

}  // namespace velmora
