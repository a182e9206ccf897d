#pragma once
// The rows of the Social Security screen under current law below its texts: when the
// survivor's benefit starts (for a married worker) and the benefit cut, each with the key
// that changes it.

#include <cstdint>
#include <optional>
#include <string>

#include "session/session.h"

namespace velmora {

// The window rows the choices take, below the rows of the 1994 window.
inline constexpr int16_t kSurvivorStartRow = 16;
inline constexpr int16_t kBenefitCutRow = 17;

void DrawHouseholdChoices(Session& s);

// Carries out the key typed (S or C, either case) on the choices: reads the entry, stores
// it and shows it. Returns why the entry was not taken (empty when it was), or nothing
// when the key is none of theirs.
std::optional<std::string> EnterHouseholdChoice(Session& s, int16_t key);

}  // namespace velmora
