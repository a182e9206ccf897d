#pragma once
// What a printer output step throws: a printer condition, by its run-time error number,
// or the user giving the report up.

#include <cstdint>

namespace velmora {

enum class PrinterCondition : int16_t {
  kTimeOut = 24,
  kFault = 25,
  kOutOfPaper = 27,
  kNotAvailable = 68
};

struct PrinterError {
  PrinterCondition condition;
};

// Esc at a printer message: the report is given up and the main menu comes back.
struct PrintAbandoned {};

// F at the message of a printer that is not available (current law): the report is given
// up on the printer, to be printed to a file instead.
struct PrintToFileChosen {};

}  // namespace velmora
