#pragma once
// How numbers are typed in and shown, on screen and on paper.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::text {

// Blanks, tabs and line ends are skipped wherever they stand; then an optional sign,
// digits with an optional point and an optional exponent (E or D) are read up to the
// first other character. A text without digits reads as 0. Too large a number reads
// as plus or minus infinity, which callers refuse or clamp.
double ReadNumber(std::string_view text);

// A sign place (blank, or "-" for negative values), then the digits: integers in full,
// floats to 7 significant digits with no 0 before the point, in exponent form when more
// than 7 digits stand before the point (1.234568E+07). No blank follows.
std::string NumberText(int16_t value);
std::string NumberText(float value);

// An amount as an entry box names it: whole dollars with thousands separated ("$4,000",
// "-$250"); an amount with cents, or of ten million or more, in its number text
// ("$250.5", "$1.234568E+07").
std::string DollarsText(float value);

// A float as a plain decimal without exponent that reads back as the same float.
std::string PlainDecimal(float value);

// Whole dollars with a comma between each three digits: "1,234,567", "-1,234".
std::string GroupedNumber(int64_t whole);

// A run of digits with a comma between each three from the right: "1234567" gives
// "1,234,567".
std::string GroupedDigits(std::string digits);

// The print form of the results summary and the report: the text and one blank.
inline std::string PrintForm(const std::string& numberText) {
  return numberText + " ";
}

}  // namespace velmora::text
