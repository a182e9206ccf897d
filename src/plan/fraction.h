#pragma once
// An exact fraction of whole numbers, for the monthly amounts of current law. SSA works
// its reductions and credits as fractions (5/9 of 1 %, 2/3 of 1 %) and pays the whole
// dollar below the exact amount, so an amount that is a whole dollar exactly must stay
// one: 70 % of $1,000 is paid as $700, where a double's 0.7 x 1000 may fall a hair short
// of it and be paid as $699. Kept in lowest terms with a positive denominator; the
// amounts of a month (a benefit under $100,000, denominators of a few thousand) stay far
// inside 64 bits in every sum, product and comparison.

#include <compare>
#include <cstdint>
#include <numeric>

namespace velmora {

class Fraction {
 public:
  // A whole number: the dollars of a benefit, a count of months.
  constexpr Fraction(int64_t whole = 0) : numerator_(whole), denominator_(1) {}

  // denominator != 0.
  constexpr Fraction(int64_t numerator, int64_t denominator) {
    const int64_t sign = denominator < 0 ? -1 : 1;
    const int64_t common = std::gcd(numerator, denominator);
    numerator_ = sign * numerator / (common == 0 ? 1 : common);
    denominator_ = sign * denominator / (common == 0 ? 1 : common);
  }

  constexpr int64_t Numerator() const { return numerator_; }
  constexpr int64_t Denominator() const { return denominator_; }

  friend constexpr Fraction operator+(Fraction a, Fraction b) {
    return {a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
            a.denominator_ * b.denominator_};
  }
  friend constexpr Fraction operator-(Fraction a, Fraction b) {
    return a + Fraction(-b.numerator_, b.denominator_);
  }
  friend constexpr Fraction operator*(Fraction a, Fraction b) {
    return {a.numerator_ * b.numerator_, a.denominator_ * b.denominator_};
  }
  friend constexpr bool operator==(Fraction a, Fraction b) = default;
  friend constexpr std::strong_ordering operator<=>(Fraction a, Fraction b) {
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
  }

  // The nearest double, for a figure that is computed in double precision anyway.
  constexpr double ToDouble() const {
    return static_cast<double>(numerator_) / static_cast<double>(denominator_);
  }

 private:
  int64_t numerator_;
  int64_t denominator_;
};

// The whole number toward zero from the fraction: 704 1/6 gives 704, -2 1/2 gives -2.
constexpr int64_t Truncated(Fraction value) {
  return value.Numerator() / value.Denominator();
}

// The fraction truncated toward zero to a whole number of parts, `parts` to the unit: 10
// keeps the dimes of a dollar amount.
constexpr Fraction TruncatedToParts(Fraction value, int64_t parts) {
  return {Truncated(value * parts), parts};
}

}  // namespace velmora
