#include "text/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace velmora::text {
namespace {

constexpr int kSignificantDigits = 7;

// Far beyond the reach of a double either way; a longer typed exponent is held here so
// that adding it to the place of the first digit cannot overflow.
constexpr int64_t kExponentLimit = 1'000'000'000'000'000;

bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Walks the text the way the user means it: blanks, tabs and line ends between the
// characters of a number do not count.
class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) { SkipBlanks(); }

  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void Advance() {
    ++pos_;
    SkipBlanks();
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    Advance();
    return true;
  }
  // Takes a sign if one stands here; true for a minus.
  bool TakeSign() {
    if (Take('-')) return true;
    Take('+');
    return false;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// The digits of a number without leading zeros, and the power of ten of the place just
// before the first of them: the value is 0.<digits> * 10^order.
struct Mantissa {
  std::string digits;
  int64_t order = 0;
  bool anyDigit = false;
};

Mantissa ReadMantissa(NumberScanner& scan) {
  Mantissa m;
  bool afterPoint = false;
  for (;;) {
    const char c = scan.Peek();
    if (IsDigit(c)) {
      m.anyDigit = true;
      if (c != '0' || !m.digits.empty()) {
        m.digits += c;
        if (!afterPoint) ++m.order;
      } else if (afterPoint) {
        --m.order;
      }
    } else if (c == '.' && !afterPoint) {
      afterPoint = true;
    } else {
      return m;
    }
    scan.Advance();
  }
}

// An exponent letter without digits after it adds nothing.
int64_t ReadExponent(NumberScanner& scan) {
  const char letter = scan.Peek();
  if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return 0;
  scan.Advance();
  const bool negative = scan.TakeSign();
  int64_t exponent = 0;
  while (IsDigit(scan.Peek())) {
    exponent = std::min(exponent * 10 + (scan.Peek() - '0'), kExponentLimit);
    scan.Advance();
  }
  return negative ? -exponent : exponent;
}

// Every significant digit is handed on, so the result is the double nearest to what was
// typed however long the text.
double MagnitudeOf(const Mantissa& m, int64_t exponent) {
  if (m.digits.empty()) return 0.0;
  const int64_t order = m.order + exponent;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (order > 400) return kInfinity;
  if (order < -400) return 0.0;
  const std::string normalised = "0." + m.digits + "e" + std::to_string(order);
  double value = 0.0;
  const auto [end, error] =
      std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
  if (error == std::errc::result_out_of_range) return order > 0 ? kInfinity : 0.0;
  return value;
}

// The decimal digits of a float to kSignificantDigits places: value = d.dddddd * 10^exponent.
struct Rounded {
  std::string digits;  // exactly kSignificantDigits digits, the first not 0
  int exponent = 0;
};

// Rounds from the float's exact decimal expansion (a float has at most 112 significant
// decimal digits, so 120 places hold it exactly); a tie goes away from zero, as a person
// rounding by hand would do it.
Rounded RoundToSignificant(float magnitude) {
  std::array<char, 160> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(magnitude),
                    std::chars_format::scientific, 120);
  const std::string_view exact(buffer.data(), result.ptr - buffer.data());
  const size_t e = exact.find('e');
  const std::string exactDigits =
      std::string(exact.substr(0, 1)) + std::string(exact.substr(2, e - 2));
  Rounded r;
  std::from_chars(exact.data() + e + 1 + (exact[e + 1] == '+' ? 1 : 0), exact.data() + exact.size(),
                  r.exponent);
  const bool up = exactDigits[kSignificantDigits] >= '5';
  r.digits = exactDigits.substr(0, kSignificantDigits);
  if (up) {
    int i = kSignificantDigits - 1;
    while (i >= 0 && r.digits[i] == '9') r.digits[i--] = '0';
    if (i >= 0) {
      ++r.digits[i];
    } else {
      r.digits.insert(r.digits.begin(), '1');
      r.digits.pop_back();
      ++r.exponent;
    }
  }
  return r;
}

std::string WithoutTrailingZeros(std::string digits) {
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

// 1.234568E+07, and 1E+08 when only one significant digit is left.
std::string ExponentForm(const Rounded& r) {
  const std::string digits = WithoutTrailingZeros(r.digits);
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int size = std::abs(r.exponent);
  text += r.exponent < 0 ? "E-" : "E+";
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

// 1234.5 and .05: no 0 stands before the point of a value below 1.
std::string PointForm(const Rounded& r) {
  if (r.exponent < 0) {
    return "." + std::string(static_cast<size_t>(-r.exponent - 1), '0') +
           WithoutTrailingZeros(r.digits);
  }
  const size_t whole = static_cast<size_t>(r.exponent) + 1;
  const std::string fraction = WithoutTrailingZeros(r.digits.substr(whole));
  return r.digits.substr(0, whole) + (fraction.empty() ? "" : "." + fraction);
}

std::string MagnitudeText(float magnitude) {
  if (std::isnan(magnitude)) return "NaN";
  if (std::isinf(magnitude)) return "Inf";
  if (magnitude == 0.0f) return "0";
  const Rounded r = RoundToSignificant(magnitude);
  // More than seven places before the point, or more than six zeros after it (below
  // 1E-07), are shown with an exponent so the text stays short.
  if (r.exponent >= kSignificantDigits || r.exponent < -kSignificantDigits) return ExponentForm(r);
  return PointForm(r);
}

}  // namespace

double ReadNumber(std::string_view text) {
  NumberScanner scan(text);
  const bool negative = scan.TakeSign();
  const Mantissa mantissa = ReadMantissa(scan);
  if (!mantissa.anyDigit) return 0.0;
  const double magnitude = MagnitudeOf(mantissa, ReadExponent(scan));
  if (magnitude == 0.0) return 0.0;
  return negative ? -magnitude : magnitude;
}

std::string NumberText(int16_t value) {
  const int wide = value;
  return (wide < 0 ? "-" : " ") + std::to_string(std::abs(wide));
}

std::string NumberText(float value) {
  // Negative zero shows as 0, like any other zero.
  const bool negative = std::signbit(value) && value != 0.0f;
  return (negative ? "-" : " ") + MagnitudeText(std::fabs(value));
}

// Thousands are separated only in whole dollars, where a comma cannot be taken for a
// point, nor split an exponent.
std::string DollarsText(float value) {
  const bool negative = std::signbit(value) && value != 0.0f;
  std::string digits = MagnitudeText(std::fabs(value));
  if (digits.find_first_not_of("0123456789") == std::string::npos)
    digits = GroupedDigits(std::move(digits));
  return (negative ? "-$" : "$") + digits;
}

std::string PlainDecimal(float value) {
  // A negative zero, as a truncated small loss leaves it, reads as an ordinary 0.
  if (value == 0) return "0";
  char buffer[128];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string GroupedDigits(std::string digits) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

std::string GroupedNumber(int64_t whole) {
  const std::string digits = GroupedDigits(std::to_string(whole < 0 ? -whole : whole));
  return whole < 0 ? "-" + digits : digits;
}

}  // namespace velmora::text
