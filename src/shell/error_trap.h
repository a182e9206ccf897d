#pragma once
// The one place where run-time trouble ends up. Printer conditions are reported and the
// failed output step is tried again after a key; anything else ends the program with a
// fixed explanation.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/session.h"

namespace velmora {

// The printer conditions, by their run-time error numbers.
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

// Ends the program normally; whatever the screen shows stays on the display.
struct ProgramExit {
  int status = 0;
};

// The lines shown for a printer condition.
const std::vector<std::string>& PrinterConditionLines(PrinterCondition condition);

// Runs one printer output step until it succeeds. On a printer condition it prints the
// condition's lines at the text cursor, waits for a key (for "not available" it then
// redraws the main screen) and runs the same step again. Esc at the message, or while
// the step waits, redraws the main screen and throws PrintAbandoned.
void RunOutputStep(Session& s, const std::function<void()>& step);

// The explanation of an error the program cannot go on from, at the text cursor.
void ShowFatalError(ui::Kit& kit);

}  // namespace velmora
