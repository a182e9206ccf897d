// Any text reads as a number without trouble, and the same number as strtod finds in
// the text once the blanks are gone and a D exponent is an E; the text shown for a
// number reads back as that number, to the 7 digits a float is shown with; and the
// plain decimal of the CSV output reads back as the very same float.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "cli/headless.h"
#include "text/number_text.h"

namespace {

void Fail(const char* what, std::string_view text, double got, double wanted) {
  std::fprintf(stderr, "%s: text \"%.*s\" gives %.17g, wanted %.17g\n", what,
               static_cast<int>(text.size()), text.data(), got, wanted);
  std::abort();
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The longest prefix of the text, blanks dropped, that has the form
// [sign] digits [. digits] [E [sign] digits]: what strtod would read the same way.
std::string NumberPrefix(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    s += (c == 'd' || c == 'D') ? 'E' : c;
  }
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return "0";
  size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const size_t first = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    if (j > first) end = j;
  }
  return s.substr(0, end);
}

void CheckReading(std::string_view text) {
  const double got = velmora::text::ReadNumber(text);
  const double wanted = std::strtod(NumberPrefix(text).c_str(), nullptr);
  if (!(got == wanted)) Fail("ReadNumber", text, got, wanted);
}

// f to 7 significant digits, a tie going away from zero, worked out on the exact
// decimal digits that printf gives.
double RoundedTo7(float f) {
  char exact[160];
  std::snprintf(exact, sizeof exact, "%.119e", static_cast<double>(std::fabs(f)));
  const char* e = std::strchr(exact, 'e');
  const int exponent = std::atoi(e + 1);
  std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 6);
  if (exact[8] >= '5') {
    int i = 6;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0)
      ++digits[i];
    else
      digits.insert(digits.begin(), '1');
  }
  // digits, read as a whole number, times the power of ten of its last place.
  const double magnitude =
      std::strtod((digits + "e" + std::to_string(exponent - 6)).c_str(), nullptr);
  return std::signbit(f) ? -magnitude : magnitude;
}

void CheckPlainDecimal(float f) {
  if (std::isnan(f)) return;
  const std::string text = velmora::text::PlainDecimal(f);
  const float back = std::strtof(text.c_str(), nullptr);
  if (back != f) Fail("PlainDecimal", text, back, f);
}

void CheckFloatText(float f) {
  CheckPlainDecimal(f);
  if (!std::isfinite(f)) return;
  const std::string text = velmora::text::NumberText(f);
  const float back = static_cast<float>(velmora::text::ReadNumber(text));
  const float wanted = static_cast<float>(RoundedTo7(f));
  if (back != wanted) Fail("NumberText(float)", text, back, wanted);
}

void CheckIntegerText(int16_t i) {
  const std::string text = velmora::text::NumberText(i);
  const double back = velmora::text::ReadNumber(text);
  if (back != i) Fail("NumberText(int16)", text, back, i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReading(text);
  const double read = velmora::text::ReadNumber(text);
  if (std::fabs(read) <= std::numeric_limits<float>::max())
    CheckFloatText(static_cast<float>(read));
  if (size >= sizeof(float)) {
    float bits;
    std::memcpy(&bits, data, sizeof bits);
    CheckFloatText(bits);
  }
  if (size >= sizeof(int16_t)) {
    int16_t whole;
    std::memcpy(&whole, data, sizeof whole);
    CheckIntegerText(whole);
  }
  return 0;
}
