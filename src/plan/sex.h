#pragma once
// A person's sex, which picks the column of the life table; unknown until entered.

#include <cstdint>

namespace velmora {

enum class Sex : uint8_t { kUnknown, kFemale, kMale };

// "female" or "male", as plan files and the odds write it; empty while unknown.
inline const char* SexName(Sex sex) {
  if (sex == Sex::kUnknown) return "";
  return sex == Sex::kFemale ? "female" : "male";
}

}  // namespace velmora
