#include "results/catch_up.h"

#include <cstdint>
#include <cstring>

#include "engine/age_span.h"

namespace velmora {
namespace {

// Ages are looked at sixteen at a time first: the ages before the base case pays, those
// behind it and those after are long runs, and one test of a block's comparisons, or-ed
// together, takes the place of sixteen. A block is four vectors of four lanes, as wide
// as the plainest vector unit compares.
constexpr int kLanes = 4;
constexpr int kBlock = 4 * kLanes;
using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using Mask = int32_t __attribute__((vector_size(kLanes * sizeof(int32_t))));

Mask BelowZero(const AgeTable& table, int age) {
  Lanes lanes;
  std::memcpy(&lanes, table.data() + age, sizeof(lanes));
  return lanes < Lanes{};
}

bool AnyLane(Mask mask) {
  uint64_t words[sizeof(mask) / sizeof(uint64_t)];
  std::memcpy(words, &mask, sizeof(words));
  uint64_t any = 0;
  for (uint64_t word : words) any |= word;
  return any != 0;
}

// The first age from first to last at which the figure is below 0 when behind is asked
// for, or is not (as NaN is not) otherwise; last + 1 when there is none.
int FirstAgeWhere(const AgeTable& table, int first, int last, bool behind) {
  const Mask flip = behind ? Mask{} : ~Mask{};
  int age = first;
  for (; age + kBlock - 1 <= last; age += kBlock) {
    Mask matches{};
    for (int vector = 0; vector < kBlock; vector += kLanes)
      matches |= BelowZero(table, age + vector) ^ flip;
    if (AnyLane(matches)) break;
  }
  while (age <= last && (table[age] < 0) != behind) ++age;
  return age;
}

}  // namespace

std::optional<int16_t> CatchUpAge(const Plan& calculated) {
  const AgeTable& cumulativeWithInterest = calculated.tables.cumulativeWithInterest;
  const int behindFrom =
      FirstAgeWhere(cumulativeWithInterest, kFirstComputedAge, kLastComputedAge, true);
  const int caughtUp = FirstAgeWhere(cumulativeWithInterest, behindFrom, kLastComputedAge, false);
  if (caughtUp > kLastComputedAge) return std::nullopt;
  return static_cast<int16_t>(caughtUp);
}

}  // namespace velmora
