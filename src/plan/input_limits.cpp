#include "plan/input_limits.h"

#include <charconv>

namespace velmora {
namespace {

// The shortest text that reads back as the bound: "19", "-100", "0.25".
std::string BoundText(double bound) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, bound).ptr};
}

}  // namespace

bool Within(const InputLimit& limit, double value) {
  const bool aboveLow = limit.aboveLow ? value > limit.low : value >= limit.low;
  return aboveLow && value <= limit.high;
}

std::string RangeText(const InputLimit& limit) {
  if (limit.aboveLow) return LowText(limit) + " and " + HighText(limit);
  return "from " + BoundText(limit.low) + " to " + BoundText(limit.high);
}

std::string LowText(const InputLimit& limit) {
  return (limit.aboveLow ? "above " : "at least ") + BoundText(limit.low);
}

std::string HighText(const InputLimit& limit) {
  return "at most " + BoundText(limit.high);
}

}  // namespace velmora
