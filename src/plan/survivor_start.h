#pragma once
// When a survivor benefit starts.

namespace velmora {

// As soon as it is payable, reduced for the survivor's age, or at the survivor's full
// retirement age, unreduced.
enum class SurvivorStart { kEarly, kFull };

}  // namespace velmora
