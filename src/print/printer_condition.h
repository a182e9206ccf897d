#pragma once
// What the system reports about a printer, turned into the condition the user is told.

#include "print/printer_error.h"

namespace velmora {

// A failed open: a busy, offline or paperless device says so; anything else means the
// printer is not there at all.
PrinterCondition ConditionOfOpenError(int error);

// A failed write, or a failed close after writing.
PrinterCondition ConditionOfWriteError(int error);

}  // namespace velmora
