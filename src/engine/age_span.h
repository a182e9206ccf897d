#pragma once
// The ages the calculation fills. The tables hold 0 to 200, but every pass runs over
// 1 to 150, which covers a spouse of 20 who outlives a worker of 65 to 99 (age 144).

#include <algorithm>

namespace velmora {

constexpr int kFirstComputedAge = 1;
constexpr int kLastComputedAge = 150;

// An inclusive run of ages; empty when first > last.
struct AgeSpan {
  int first;
  int last;
};

// The part of first..last that lies within the computed ages, so that no input, however
// far out of range, reaches past the tables.
inline AgeSpan ComputedAges(int first, int last) {
  return {std::max(first, kFirstComputedAge), std::min(last, kLastComputedAge)};
}

}  // namespace velmora
