#include "cli/printer_timeout.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "text/quoted_text.h"

namespace velmora {

std::variant<std::chrono::milliseconds, std::string> PrinterTimeout(const char* value) {
  constexpr double kLongest = 24 * 60 * 60;
  if (value == nullptr) return std::chrono::milliseconds(10000);
  const std::string_view text = value;
  double seconds = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::fixed);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  if (!whole || !(seconds > 0 && seconds <= kLongest))
    return "VELMORA_PRINTER_TIMEOUT: must be a number of seconds above 0 and at most 86400, "
           "not " +
           text::QuotedText(text);
  const auto limit = std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000)));
  return limit;
}

}  // namespace velmora
