#pragma once
// Typed numbers that go into 32-bit float fields and table cells.

#include <optional>

namespace velmora {

// The entry as a float, or nothing when it lies beyond the float range (about 3.4E+38
// either way): such an entry cannot be stored and leaves the old value in place.
std::optional<float> FloatEntry(double value);

}  // namespace velmora
