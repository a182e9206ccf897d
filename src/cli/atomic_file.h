#pragma once
// Replacing a file whole: readers see the old contents or the new, never a part, and a
// failure at any step leaves the old file as it was.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Why a file could not be written at path later on: its folder is missing or not
// writable, or the path names something that is not a plain file. Nothing if it can.
std::optional<std::string> ReplaceTargetProblem(const std::string& path);

// Writes text to a new file in the folder of path, flushes it to the disk and renames it
// over path. Nothing on success, else the reason ("No space left on device"); the new
// file is then removed again.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view text);

}  // namespace velmora
