#pragma once
// Numbers typed into the fields of current law, read as strictly as a plan file reads
// them: a number alone, blanks around it allowed.

#include <optional>
#include <string_view>

#include "plan/input_limits.h"

namespace velmora {

// The number, or nothing when the text is anything else or beyond the double range.
std::optional<double> TypedNumber(std::string_view typed);

// A whole number within the limit, or nothing.
std::optional<int> TypedWholeNumber(std::string_view typed, const InputLimit& limit);

}  // namespace velmora
