#include "entry/typed_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velmora {

std::optional<double> TypedNumber(std::string_view typed) {
  const size_t first = typed.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t last = typed.find_last_not_of(' ');
  double value = NAN;
  const char* end = typed.data() + last + 1;
  const auto [stop, error] = std::from_chars(typed.data() + first, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<int> TypedWholeNumber(std::string_view typed, const InputLimit& limit) {
  const std::optional<double> value = TypedNumber(typed);
  if (!value || !Within(limit, *value) || *value != std::floor(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace velmora
