#pragma once
// The one place where run-time trouble ends up: anything the program cannot go on from
// ends it with a fixed explanation. Printer conditions are handled by the output step
// that met them.

#include "ui/kit.h"

namespace velmora {

// Ends the program normally; whatever the screen shows stays on the display.
struct ProgramExit {
  int status = 0;
};

// The explanation of an error the program cannot go on from, at the text cursor.
void ShowFatalError(ui::Kit& kit);

}  // namespace velmora
