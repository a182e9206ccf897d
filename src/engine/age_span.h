#pragma once
// The ages the calculation fills. Every run fills 1 to 150, which covers a spouse of 20
// who outlives a worker of 65 to 99 (age 144); a run whose lives reach further, as the
// odds' lives to 119 do (a worker age of 164 for that spouse), fills up to its last age,
// never past the tables.

#include <algorithm>

#include "plan/plan.h"

namespace velmora {

constexpr int kFirstComputedAge = 1;
constexpr int kLastComputedAge = 150;
constexpr int kLastAgeOfTables = kAgeTableSize - 1;

// An inclusive run of ages; empty when first > last.
struct AgeSpan {
  int first;
  int last;
};

// The part of first..last that lies within the tables, so that no input, however far
// out of range, reaches past them.
inline AgeSpan ComputedAges(int first, int last) {
  return {std::max(first, kFirstComputedAge), std::min(last, kLastAgeOfTables)};
}

inline bool IsEmpty(AgeSpan span) {
  return span.first > span.last;
}

// The shortest span that holds both; an empty one adds nothing.
inline AgeSpan Hull(AgeSpan a, AgeSpan b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.first, b.first), std::max(a.last, b.last)};
}

}  // namespace velmora
