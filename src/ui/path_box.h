#pragma once
// The box in which the user types the path of a file.

#include <optional>
#include <string>
#include <string_view>

#include "ui/kit.h"

namespace velmora::ui {

// Shows the prompt over a field as wide as the box, filled with initial, and returns the
// path typed when Enter ends the typing; nothing on Esc or when the field is left empty.
// The path is taken as typed, blanks included.
std::optional<std::string> ReadPath(Kit& kit, std::string_view prompt,
                                    std::string_view initial = "");

}  // namespace velmora::ui
