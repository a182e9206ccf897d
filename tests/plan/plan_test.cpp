#include "plan/plan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "plan/rounding.h"

namespace velmora {
namespace {

TEST(PlanDefaults, StartUpGivesSingleWorkerOf62WithThreePercentRates) {
  const Plan plan = StartUpPlan();
  const PlanInputs& in = plan.inputs;
  EXPECT_EQ(in.rules, RuleSet::k1994);
  EXPECT_EQ(in.currentYear, 1994);
  EXPECT_EQ(in.currentAge, 62);
  EXPECT_EQ(in.retirementAge, 65);
  EXPECT_EQ(in.lifeExpectancy, 85);
  EXPECT_EQ(in.monthlyBenefit, 1000);
  EXPECT_EQ(in.spouseAge, 0);
  EXPECT_EQ(in.spouseRetirementAge, 0);
  EXPECT_EQ(in.spouseLifeExpectancy, 0);
  EXPECT_EQ(in.ageDifference, 0);
  EXPECT_EQ(in.interestRate, 3.0f);
  EXPECT_EQ(in.inflationRate, 3.0f);
  EXPECT_EQ(in.colaRate, 3.0f);
  for (int age = 0; age < kAgeTableSize; ++age) {
    EXPECT_EQ(plan.tables.earnedIncome[age], 0.0f);
    EXPECT_EQ(plan.tables.deduction[age], 0.0f);
  }
}

TEST(Rounding, TiesGoToTheEvenNeighbour) {
  struct Case {
    double in, out;
  } cases[] = {{2.5, 2},   {3.5, 4}, {65.5, 66}, {66.5, 66},       {-2.5, -2},
               {-3.5, -4}, {2.4, 2}, {2.6, 3},   {249.99998, 250}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, TiesAtTheEdgesOfPrecision) {
  struct Case {
    double in, out;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {-0.5, 0},
      {0.49999999999999994, 0},  // the largest double below one half
      {2.5000000000000004, 3},
      {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1, already whole
      {-2147483648.5, -2147483648.0},
      {1e300, 1e300},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, TiesGoToEvenWhateverTheRoundingMode) {
  const int saved = std::fegetround();
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4), 2);
    EXPECT_EQ(RoundHalfEven(-2.6), -3);
    EXPECT_EQ(std::fegetround(), mode);
  }
  std::fesetround(saved);
}

// The library's trunc, and nearbyint in the default mode (which rounds ties to even),
// are the reference for every double: the same bits, signed zeros and NaN included.
TEST(Rounding, SameBitsAsTheLibraryForEveryKindOfDouble) {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.5,
                                -0.5,
                                0.49999999999999994,
                                -1.5,
                                2.5,
                                -2.5,
                                0x1p52,
                                -0x1p52,
                                0x1p52 - 0.5,
                                -(0x1p52 - 1.5),
                                1e300,
                                -1e-300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 bits(52);
  for (int i = 0; i < 200000; ++i) {
    const int exponent = static_cast<int>(bits() % 130) - 70;
    const double scale = std::ldexp(1.0, exponent);
    values.push_back((static_cast<double>(bits() >> 11) * 0x1p-53 - 0.5) * scale);
    values.push_back(std::ldexp(static_cast<double>(bits() % 64), -1) * (i % 2 ? -1 : 1));
  }
  const auto bitsOf = [](double v) { return std::bit_cast<uint64_t>(v); };
  for (double v : values) {
    ASSERT_EQ(bitsOf(TruncateTowardZero(v)), bitsOf(std::trunc(v))) << v;
    ASSERT_EQ(bitsOf(RoundHalfEven(v)), bitsOf(std::nearbyint(v))) << v;
  }
}

// The float truncation gives what the double one gives a float, bit for bit.
TEST(Rounding, FloatTruncationIsTheDoubleOneOfTheFloat) {
  std::vector<float> values = {0.0f,
                               -0.0f,
                               0.5f,
                               -0.5f,
                               0x1p23f,
                               -0x1p23f,
                               0x1p23f - 0.5f,
                               -8388607.5f,
                               0x1p24f,
                               1e-40f,
                               -3.4e38f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  std::mt19937 bits(23);
  for (int i = 0; i < 200000; ++i)
    values.push_back(std::bit_cast<float>(static_cast<uint32_t>(bits())));
  const auto bitsOf = [](float v) { return std::bit_cast<uint32_t>(v); };
  for (float v : values) {
    // A signalling NaN, which no arithmetic gives, comes back from a trip through double
    // with its quiet bit set; every other NaN keeps its bits.
    if (std::isnan(v) && (bitsOf(v) & 0x00400000u) == 0) continue;
    const float viaDouble = static_cast<float>(TruncateTowardZero(static_cast<double>(v)));
    ASSERT_EQ(bitsOf(TruncateTowardZero(v)), bitsOf(viaDouble)) << v;
    ASSERT_EQ(bitsOf(TruncateTowardZero(v)), bitsOf(std::trunc(v))) << v;
  }
}

TEST(Rounding, TruncationDropsTheFractionTowardZero) {
  struct Case {
    double in, out;
  } cases[] = {{2.7, 2}, {-2.7, -2}, {-4.5, -4}, {266.67, 266}, {0.99, 0}};
  for (const Case& c : cases) EXPECT_EQ(TruncateTowardZero(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace velmora
