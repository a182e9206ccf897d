#pragma once

#include "session/session.h"

namespace velmora {

// The inputs and the derived monthly figures of the worker and the spouse side by side,
// with the breakeven age when the option starts before the normal retirement age. Shown
// until a key is pressed; then the main screen comes back. Under current law M shows a
// second page first: what each person is paid a month, and the survivor.
void ShowResultsSummary(Session& s);

}  // namespace velmora
