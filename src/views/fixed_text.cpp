#include "views/fixed_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

// Below this the value with one more digit before the point is still a whole number of
// a double's 53 bits, so that the rounding below is exact.
constexpr double kExactBelow = 0x1p52 / 10;

// value * 10 ^ decimals made whole as printf rounds it. The product of a value with 10 is
// rounded itself, and may land on a half when the exact product lies just beside it:
// the product's rounding error, which a fused multiply-add gives exactly, then decides.
double ScaledWhole(double value, int decimals) {
  if (decimals == 0) return std::nearbyint(value);
  const double scaled = value * 10;
  const double error = std::fma(value, 10, -scaled);
  const double whole = std::nearbyint(scaled);
  if (std::fabs(scaled - whole) == 0.5 && error != 0) return scaled + std::copysign(0.5, error);
  return whole;
}

}  // namespace

char* WriteFixed(char* first, char* last, double value, int decimals) {
  // Values that are no numbers, or too large for the exact rounding, and more decimals
  // than a cell shows, go the general way.
  if (decimals > 1 || !(std::fabs(value) < kExactBelow))
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals).ptr;
  const auto digits = static_cast<uint64_t>(std::fabs(ScaledWhole(value, decimals)));
  char* out = first;
  if (std::signbit(value)) *out++ = '-';
  if (decimals == 0) return std::to_chars(out, last, digits).ptr;
  out = std::to_chars(out, last, digits / 10).ptr;
  *out++ = '.';
  *out++ = static_cast<char>('0' + digits % 10);
  return out;
}

}  // namespace velmora
