#pragma once
// Runs a helper program directly, with an argument list and no shell in between, so
// nothing in the arguments is ever read as shell syntax.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/step_clock.h"

namespace velmora {

// Both wait for the program within the patience: when it makes no progress for the
// limit, or the user gives up, it is killed with everything it started and reaped, and
// PrinterError (time-out) or PrintAbandoned is thrown.

// Runs args[0], looked up on PATH, with input on its standard input and its output
// thrown away (it must not scribble on the screen). True when the whole input went in
// and the program exited with status 0.
bool RunWithInput(const std::vector<std::string>& args, std::string_view input,
                  const Patience& patience);

// Runs args[0] in the C locale, so its messages are the untranslated ones, with nothing
// on its standard input. Its standard output, or nothing when it could not start or
// exited with another status than 0.
std::optional<std::string> RunForOutput(const std::vector<std::string>& args,
                                        const Patience& patience);

// Whether a program of that name can be run from PATH.
bool IsOnPath(std::string_view name);

}  // namespace velmora
