#pragma once
// Replacing a plain file whole: readers see the old contents or the new, never a part,
// and a failure at any step leaves the old file as it was.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Writes text to a new file in the folder of path, flushes it to the disk and renames it
// over path, which must not be a link. The new file takes the mode of the file it
// replaces and, where the process may give them, its owner and group. Nothing on
// success, else the reason ("No space left on device"); the new file is then removed.
//
// The new file has a short name of its own (".velmora-" and a mark of path's name), so
// no name that path may have is made too long. Signals that end the program wait until
// it is renamed or removed; one left by a kill that cannot wait is removed by the next
// replacement of the same path. The new file is locked (flock) until it is renamed, and
// only files whose lock can be taken are removed as left behind: runs that replace one
// path at the same time all succeed, and the last rename wins.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view text);

// The start of the temporary names of path's new files: ".velmora-", eight hex digits
// that stand for path's name, "-"; six random characters follow.
std::string TemporaryPrefix(const std::string& path);

// The folder of path ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace velmora
