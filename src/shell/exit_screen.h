#pragma once

#include "session/session.h"

namespace velmora {

// Asks whether to leave. "Exit to DOS" shows the goodbye screen and ends the program
// (throws ProgramExit); "Return to Main Menu" redraws the main screen; Esc just returns.
void ShowExitScreen(Session& s);

}  // namespace velmora
