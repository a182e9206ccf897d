#include "views/view_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "text/text_layout.h"

namespace velmora {

std::string Printed(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Wrapped(const std::string& text, int width) {
  std::string lines;
  for (const std::string& line : text::LayoutText(3, text, width)) lines += line + "\n";
  return lines;
}

std::string DollarText(double dollars) {
  const double whole = std::round(std::fabs(dollars));
  std::string digits = Printed("%.0f", whole);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return (dollars < 0 && whole != 0 ? "-$" : "$") + digits;
}

}  // namespace velmora
