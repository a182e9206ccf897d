#include "views/view_text.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "text/number_text.h"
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
  const std::string digits = text::GroupedDigits(Printed("%.0f", whole));
  return (dollars < 0 && whole != 0 ? "-$" : "$") + digits;
}

}  // namespace velmora
