#pragma once
// A person's sex, which picks the column of the life table; unknown until entered.

#include <cstdint>

namespace velmora {

enum class Sex : uint8_t { kUnknown, kFemale, kMale };

}  // namespace velmora
