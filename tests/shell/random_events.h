#pragma once
// Random user input for the soak: keys, clicks, resizes and bytes that are no keys, leaning toward
// the keys that move through the program (Enter, Esc, arrows, Tab, the menus' hot letters) and
// toward numbers typed into entry boxes, so that every screen is reached again and again.

#include <random>

#include "ui/terminal/scripted_terminal.h"

namespace velmora {

// Queues the next burst of input: one event, or a typed number and Enter (most often
// while an entry box waits for one).
void QueueRandomInput(std::mt19937& rng, ui::ScriptedTerminal& term);

}  // namespace velmora
