#include "plan/input_limits.h"

#include <charconv>

namespace velmora {

std::string ShortestText(double value) {
  char text[32];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

bool Within(const InputLimit& limit, double value) {
  const bool aboveLow = limit.aboveLow ? value > limit.low : value >= limit.low;
  return aboveLow && value <= limit.high;
}

std::string RangeText(const InputLimit& limit) {
  if (limit.aboveLow) return LowText(limit) + " and " + HighText(limit);
  return "from " + ShortestText(limit.low) + " to " + ShortestText(limit.high);
}

std::string LowText(const InputLimit& limit) {
  return (limit.aboveLow ? "above " : "at least ") + ShortestText(limit.low);
}

std::string HighText(const InputLimit& limit) {
  return "at most " + ShortestText(limit.high);
}

}  // namespace velmora
