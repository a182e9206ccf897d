#pragma once
// How long a printer output step may go without progress before it counts as a
// printer time-out.

#include <chrono>
#include <string>
#include <variant>

namespace velmora {

// From the value of VELMORA_PRINTER_TIMEOUT (null when unset, then 10 seconds): a
// number of seconds above 0, fractions allowed, up to a day. Anything else gives the
// message that names the variable.
std::variant<std::chrono::milliseconds, std::string> PrinterTimeout(const char* value);

}  // namespace velmora
