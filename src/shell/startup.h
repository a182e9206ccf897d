#pragma once

#include <optional>

#include "session/session.h"

namespace velmora {

// StartVelmora, then the main loop, which runs until the exit screen or the error trap
// ends the program.
void RunVelmora(Session& s, const std::optional<Plan>& startPlan = std::nullopt);

// The title box, the defaults and the main screen: everything before the main loop. A
// start plan (from a plan file) takes the place of the defaults.
void StartVelmora(Session& s, const std::optional<Plan>& startPlan = std::nullopt);

// One turn of the main loop: one menu-bar interaction, then every pending choice.
void RunMainLoopOnce(Session& s);

// Takes the pending menu choice and runs its action.
void DispatchMenuChoice(Session& s);

}  // namespace velmora
