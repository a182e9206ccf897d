#pragma once

#include "session/session.h"

namespace velmora {

// Asks the user to make the printer ready, then prints the report line by line; printer
// trouble is reported and the failed line tried again until it goes through or the user
// gives up with Esc. Under current law a finished report says where it went.
void PrintReport(Session& s);

}  // namespace velmora
