#pragma once
// The retry of a printer output step: printer conditions are reported and the failed
// step is tried again after a key.

#include <functional>
#include <string>
#include <vector>

#include "print/printer_error.h"
#include "session/session.h"

namespace velmora {

// The lines shown for a printer condition.
const std::vector<std::string>& PrinterConditionLines(PrinterCondition condition);

// The same under the plan's rules: current law names the ways out on the last line, and
// offers a file when the printer is not available.
std::vector<std::string> PrinterMessageLines(PrinterCondition condition, RuleSet rules);

// Runs one printer output step until it succeeds. On a printer condition it prints the
// condition's lines at the text cursor, waits for a key (for "not available" it then
// redraws the main screen) and runs the same step again. Esc at the message, or while
// the step waits, redraws the main screen and throws PrintAbandoned; F at the message of
// a printer not available under current law redraws it and throws PrintToFileChosen.
void RunOutputStep(Session& s, const std::function<void()>& step);

}  // namespace velmora
