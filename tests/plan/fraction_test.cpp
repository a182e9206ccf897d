// The exact fractions the monthly amounts are worked in: kept in lowest terms with the
// sign on top, so that equal amounts compare equal, and truncated toward zero as SSA pays.

#include "plan/fraction.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Fraction, KeepsLowestTermsWithThePositiveDenominator) {
  const struct {
    Fraction value;
    int64_t numerator, denominator;
  } cases[] = {
      {{825, 1000}, 33, 40}, {{6, -4}, -3, 2}, {{-6, -4}, 3, 2}, {{0, -7}, 0, 1}, {{1704}, 1704, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.Numerator(), c.numerator) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(c.value.Denominator(), c.denominator) << c.numerator << "/" << c.denominator;
  }
}

TEST(Fraction, WorksOutTheReductionAtSixtyTwoExactly) {
  // 1 - 36 x 5/900 - 24 x 5/1200 is 7/10 exactly; in double it is not 0.7.
  const Fraction left = 1 - Fraction(5, 900) * 36 - Fraction(5, 1200) * 24;
  EXPECT_EQ(left, Fraction(7, 10));
  EXPECT_EQ(Truncated(left * 1000), 700);
  EXPECT_EQ(Fraction(3333, 2) - Fraction(1666), Fraction(1, 2));
}

TEST(Fraction, ComparesByValue) {
  EXPECT_LT(Fraction(1592857, 1000), Fraction(1650));
  EXPECT_GT(Fraction(-1, 3), Fraction(-1, 2));
  EXPECT_EQ(Fraction(2, 4), Fraction(1, 2));
  EXPECT_EQ(std::max(Fraction(14083, 10), Fraction(1650)), Fraction(1650));
}

TEST(Fraction, TruncatesTowardZero) {
  EXPECT_EQ(Truncated(Fraction(4225, 6)), 704);  // 704 1/6
  EXPECT_EQ(Truncated(Fraction(-5, 2)), -2);
  EXPECT_EQ(Truncated(Fraction(700)), 700);
  // 3,333 x 36 x 2/300 = 799.92, kept to the dime as 799.90.
  EXPECT_EQ(TruncatedToParts(Fraction(3333 * 36 * 2, 300), 10), Fraction(79990, 100));
}

TEST(Fraction, GivesTheNearestDouble) {
  EXPECT_EQ(Fraction(825, 1000).ToDouble(), 0.825);
  EXPECT_EQ(Fraction(285, 1000).ToDouble(), 0.285);
}

}  // namespace
}  // namespace velmora
