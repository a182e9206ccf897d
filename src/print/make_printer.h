#pragma once
// The printer a destination names: "lp" or "lp:QUEUE" for the CUPS spooler, anything
// else a path (a device or a regular file), and an empty destination CUPS's default.

#include <memory>
#include <stdexcept>
#include <string>

#include "print/printer.h"

namespace velmora {

// Throws std::invalid_argument, with a message for the user, for a queue name that
// cannot be handed to lp.
std::unique_ptr<Printer> MakePrinter(const std::string& destination);

// Whether the destination is a path rather than CUPS.
bool PrinterIsPath(const std::string& destination);

}  // namespace velmora
