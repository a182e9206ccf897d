#pragma once

#include "session/session.h"

namespace velmora {

// Asks whether to leave. "Exit to DOS" shows the goodbye screen and ends the program
// (throws ProgramExit); "Return to Main Menu" redraws the main screen; Esc just returns.
// Under current law "Return to Main Menu" comes first and is the button the box starts
// on, and the box says whether the plan is kept in a save file.
void ShowExitScreen(Session& s);

}  // namespace velmora
