#pragma once
// What the text views share: printf-style lines and paragraphs wrapped to 80 columns.

#include <string>

namespace velmora {

constexpr int kViewLineWidth = 80;

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text broken at blanks into lines of at most width columns, each with its line end.
std::string Wrapped(const std::string& text, int width = kViewLineWidth);

// A whole number of dollars with thousands separated: "$24,137", "-$3,100".
std::string DollarText(double dollars);

}  // namespace velmora
