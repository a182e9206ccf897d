#pragma once
// Whole-dollar figures of a fraction of a benefit, worked out exactly in integers.

#include <cstdint>

namespace velmora {

// numerator / denominator with the fraction dropped; denominator > 0.
inline int64_t TruncatedQuotient(int64_t numerator, int64_t denominator) {
  return numerator / denominator;
}

// numerator / denominator to the nearest whole number, a tie going to the even one;
// denominator > 0.
inline int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
  const int64_t quotient = numerator / denominator;
  const int64_t twiceRest = 2 * (numerator % denominator);
  const int64_t away = numerator < 0 ? -1 : 1;
  const int64_t size = twiceRest < 0 ? -twiceRest : twiceRest;
  if (size > denominator || (size == denominator && quotient % 2 != 0)) return quotient + away;
  return quotient;
}

}  // namespace velmora
