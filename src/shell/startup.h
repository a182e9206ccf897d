#pragma once

#include "shell/session.h"

namespace velmora {

// StartVelmora, then the main loop, which runs until the exit screen or the error trap
// ends the program.
void RunVelmora(Session& s);

// The title box, the defaults and the main screen: everything before the main loop.
void StartVelmora(Session& s);

// One turn of the main loop: one menu-bar interaction, then every pending choice.
void RunMainLoopOnce(Session& s);

// Takes the pending menu choice and runs its action.
void DispatchMenuChoice(Session& s);

}  // namespace velmora
