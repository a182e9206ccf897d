#include "views/fixed_text.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace velmora {
namespace {

std::string Fixed(double value, int decimals) {
  std::array<char, 400> chars;
  return std::string(chars.data(), WriteFixed(chars.begin(), chars.end(), value, decimals));
}

// What the general conversion, which rounds as printf does, writes.
std::string Expected(double value, int decimals) {
  std::array<char, 400> chars;
  char* end =
      std::to_chars(chars.begin(), chars.end(), value, std::chars_format::fixed, decimals).ptr;
  return std::string(chars.data(), end);
}

TEST(FixedTextTest, RoundsAsPrintfDoes) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-2.5, 0, "-2"},
      {0.25, 1, "0.2"},
      {0.75, 1, "0.8"},
      {-0.25, 1, "-0.2"},
      {0.05, 1, "0.1"},
      {0.15, 1, "0.1"},
      {1234.45, 1, "1234.5"},
      {-0.4, 0, "-0"},
      {-0.0, 0, "-0"},
      {-0.04, 1, "-0.0"},
      {0.0, 1, "0.0"},
      {999999.5, 0, "1000000"},
      {-9.96, 1, "-10.0"},
      {4503599627370495.5, 0, "4503599627370496"},
      {3e38, 0, "300000000000000012135895401846682943488"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Fixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
    EXPECT_EQ(Fixed(c.value, c.decimals), Expected(c.value, c.decimals)) << c.value;
  }
}

TEST(FixedTextTest, WritesValuesThatAreNoNumbersAsTheGeneralConversionDoes) {
  for (const double value :
       {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()})
    for (const int decimals : {0, 1}) EXPECT_EQ(Fixed(value, decimals), Expected(value, decimals));
}

// The products with 10 that land on a half though the exact one does not, and the true
// halves, are where a rounding of the rounded product would go wrong.
TEST(FixedTextTest, AgreesWithTheGeneralConversionOnFloatsInEveryScale) {
  std::mt19937 random(23);
  int checked = 0;
  const auto check = [&checked](float value) {
    for (const double unit : {1.0, 1e3, 1e6, 1e9}) {
      for (const int decimals : {0, 1}) {
        const double scaled = value / unit;
        ASSERT_EQ(Fixed(scaled, decimals), Expected(scaled, decimals)) << value << " / " << unit;
        ++checked;
      }
    }
  };
  for (int i = 0; i < 100000; ++i) {
    const uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) check(value);
  }
  for (int k = -10000; k <= 10000; ++k) {
    check(static_cast<float>(k) + 0.5f);
    check(static_cast<float>(k * 100 + 50));
    check(static_cast<float>(k * 100000.0 + 50000));
    check(static_cast<float>(k) / 4);
  }
  EXPECT_GT(checked, 500000);
}

}  // namespace
}  // namespace velmora
