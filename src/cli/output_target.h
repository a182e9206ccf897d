#pragma once
// Where a file that the program writes (a plan, a chart) goes, looked at before anything
// is written: a plain file, or a new one, is replaced whole; a link is followed and the
// file it leads to replaced, the link kept; a FIFO or a character device is written
// through, never replaced; anything else is refused.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Why output could never go to path: its folder is missing or not writable, or it names
// a folder or something that is neither a plain file, a FIFO nor a character device.
// Nothing if it can.
std::optional<std::string> OutputTargetProblem(const std::string& path);

// Writes text to what path names, as above. A FIFO is opened without waiting, so one
// that no program reads is a reason at once, as is a device that takes no more. Nothing
// on success, else the reason.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view text);

}  // namespace velmora
