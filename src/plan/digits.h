#pragma once
// Whole numbers written in digits alone, as the dates and months of a plan are written.

#include <charconv>
#include <optional>
#include <string_view>

namespace velmora {

// The number the digits make, or nothing for an empty text, a sign or anything else but
// digits, or a number too large for an int.
inline std::optional<int> DigitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace velmora
