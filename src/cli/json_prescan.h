#pragma once
// What a plan's text must not hold for the JSON reader to be given it: a NUL byte, which
// the reader would take for the end of the text and so pass over whatever follows, and
// nesting so deep that holding, quoting or freeing the values would use up the stack.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// No plan nests deeper than a table of amounts: two levels.
inline constexpr size_t kDeepestNesting = 64;

// "line:column: field: rule" for the first such byte, or nothing.
std::optional<std::string> PrescanProblem(std::string_view text);

}  // namespace velmora
