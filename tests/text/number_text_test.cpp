#include "text/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "support/case_name.h"

namespace velmora::text {
namespace {

struct ReadCase {
  const char* text;
  double expected;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsWhatTheUserMeant) {
  const ReadCase& c = GetParam();
  EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.expected) << "text: \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(
        // Plain numbers, signs and points.
        ReadCase{"62", 62}, ReadCase{"-2.5", -2.5}, ReadCase{"+7", 7}, ReadCase{".5", 0.5},
        ReadCase{"5.", 5}, ReadCase{"0.05", 0.05}, ReadCase{"007", 7},
        ReadCase{"1234567.25", 1234567.25},
        // Blanks, tabs and line ends are skipped wherever they stand.
        ReadCase{" 6 2 ", 62}, ReadCase{"1 5", 15}, ReadCase{"\t6\r\n2\n", 62},
        ReadCase{"- 3 . 5", -3.5}, ReadCase{"1 E 2", 100},
        // Exponents: E or D in either case, with an optional sign.
        ReadCase{"1E2", 100}, ReadCase{"1e2", 100}, ReadCase{"1D2", 100}, ReadCase{"1d-2", 0.01},
        ReadCase{"2.5E+1", 25}, ReadCase{"1E", 1}, ReadCase{"1E-", 1}, ReadCase{"3Ex", 3},
        // Reading stops at the first other character.
        ReadCase{"1,5", 1}, ReadCase{"3.25%", 3.25}, ReadCase{"$12", 0}, ReadCase{"12$", 12},
        ReadCase{"1.2.3", 1.2}, ReadCase{"--5", 0}, ReadCase{"+-5", 0}, ReadCase{"64abc", 64},
        // No digits at all reads as 0.
        ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"-", 0}, ReadCase{".", 0},
        ReadCase{"-.", 0}, ReadCase{"E5", 0}, ReadCase{"-0", 0},
        // Too small for a double: zero.
        ReadCase{"1E-999", 0}, ReadCase{"-1E-999", 0}),
    [](const auto& test) { return CaseName(test.param.text); });

TEST(ReadNumber, TooLargeReadsAsInfinityOfItsSign) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ReadNumber("1E999"), inf);
  EXPECT_EQ(ReadNumber("-1E999"), -inf);
  EXPECT_EQ(ReadNumber("1E99999999999999999999999999"), inf);
  EXPECT_EQ(ReadNumber(std::string(400, '9')), inf);
  EXPECT_EQ(ReadNumber("2E308"), inf);
}

TEST(ReadNumber, LongDigitStringsReadExactly) {
  // A thousand leading zeros, then the digits: the zeros must not shift the value.
  EXPECT_DOUBLE_EQ(ReadNumber(std::string(1000, '0') + "42"), 42);
  EXPECT_DOUBLE_EQ(ReadNumber("." + std::string(1000, '0') + "5E1001"), 5);
  // Many digits after the point are all read; a long tail keeps the value near 1/3.
  EXPECT_DOUBLE_EQ(ReadNumber("." + std::string(5000, '3')), 1.0 / 3.0);
  // Digits shifted far by a large exponent of the other sign land back in range.
  EXPECT_DOUBLE_EQ(ReadNumber("1" + std::string(500, '0') + "E-500"), 1);
  EXPECT_EQ(ReadNumber(std::string(100000, '1')), std::numeric_limits<double>::infinity());
}

TEST(ReadNumber, EveryByteIsSafe) {
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(ReadNumber(all), 0);
  EXPECT_EQ(ReadNumber(std::string("12\0"
                                   "34",
                                   5)),
            12);
}

struct FloatCase {
  float value;
  const char* expected;
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, ShowsSevenSignificantDigits) {
  const FloatCase& c = GetParam();
  EXPECT_EQ(NumberText(c.value), c.expected) << "value: " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatTextTest,
    ::testing::Values(
        // Whole numbers and fractions, trailing zeros and a bare point dropped.
        FloatCase{3.0f, " 3"}, FloatCase{3.25f, " 3.25"}, FloatCase{-3.25f, "-3.25"},
        FloatCase{1000.0f, " 1000"}, FloatCase{12.5f, " 12.5"}, FloatCase{1.0f, " 1"},
        // No 0 before the point below 1.
        FloatCase{0.5f, " .5"}, FloatCase{-0.25f, "-.25"}, FloatCase{0.1f, " .1"},
        FloatCase{0.05f, " .05"}, FloatCase{0.0001234f, " .0001234"},
        // Rounded to seven significant digits from the exact value.
        FloatCase{249.99998f, " 250"}, FloatCase{1234567.5f, " 1234568"},
        FloatCase{-1234567.5f, "-1234568"}, FloatCase{9999999.0f, " 9999999"},
        FloatCase{3.1415927f, " 3.141593"}, FloatCase{1.1f, " 1.1"}, FloatCase{0.3f, " .3"},
        FloatCase{2.0f / 3.0f, " .6666667"}, FloatCase{12345.625f, " 12345.63"},
        FloatCase{0.99999997f, " .9999999"},
        // More than seven digits before the point: exponent form.
        FloatCase{12345678.0f, " 1.234568E+07"}, FloatCase{-12345678.0f, "-1.234568E+07"},
        FloatCase{100000000.0f, " 1E+08"}, FloatCase{10000000.0f, " 1E+07"},
        FloatCase{15000000.0f, " 1.5E+07"}, FloatCase{16777216.0f, " 1.677722E+07"},
        FloatCase{3.4028235e38f, " 3.402823E+38"},
        // Below 1E-07: exponent form with a negative exponent.
        FloatCase{1e-7f, " .0000001"}, FloatCase{1.5e-7f, " .00000015"}, FloatCase{1e-8f, " 1E-08"},
        FloatCase{-2.5e-9f, "-2.5E-09"}, FloatCase{1.4e-45f, " 1.401298E-45"},
        // Zero of either sign, and the values that must never reach the screen.
        FloatCase{0.0f, " 0"}, FloatCase{-0.0f, " 0"},
        FloatCase{std::numeric_limits<float>::infinity(), " Inf"},
        FloatCase{-std::numeric_limits<float>::infinity(), "-Inf"},
        FloatCase{std::numeric_limits<float>::quiet_NaN(), " NaN"}),
    [](const auto& test) { return CaseName(test.param.value); });

TEST(NumberText, IntegersInFull) {
  EXPECT_EQ(NumberText(int16_t{0}), " 0");
  EXPECT_EQ(NumberText(int16_t{62}), " 62");
  EXPECT_EQ(NumberText(int16_t{-50}), "-50");
  EXPECT_EQ(NumberText(int16_t{32767}), " 32767");
  EXPECT_EQ(NumberText(int16_t{-32768}), "-32768");
}

TEST(NumberText, PrintFormAddsOneBlank) {
  EXPECT_EQ(PrintForm(NumberText(3.25f)), " 3.25 ");
}

// Values of at most seven significant digits survive the trip to the screen and back.
TEST(NumberText, ReadsBackToTheSameFloat) {
  for (float v : {3.25f, 0.5f, -0.25f, 1234567.0f, 12340000.0f, 1e-8f, 0.0625f}) {
    EXPECT_EQ(static_cast<float>(ReadNumber(NumberText(v))), v) << NumberText(v);
  }
}

// The amounts of the entry boxes' captions: commas only between whole digits.
TEST(DollarsText, SeparatesTheThousandsOfWholeDollarsOnly) {
  const struct {
    float value;
    const char* expected;
  } cases[] = {
      {0.0f, "$0"},
      {-0.0f, "$0"},
      {999.0f, "$999"},
      {4000.0f, "$4,000"},
      {-250.0f, "-$250"},
      {1234567.0f, "$1,234,567"},
      {250.5f, "$250.5"},
      {52500.5f, "$52500.5"},
      {12345678.0f, "$1.234568E+07"},
      {-3.4e38f, "-$3.4E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(DollarsText(c.value), c.expected) << c.value;
}

TEST(PlainDecimalTest, PlainDecimalsReadBackAsTheSameFloat) {
  for (const float value : {0.1f, 25000.37f, -2.5f, 12000.0f, 16777216.0f, 1e30f, 3.4028235e38f,
                            -3.4028235e38f, 1e-45f, 1.17549435e-38f, 123456.789f}) {
    const std::string text = PlainDecimal(value);
    float back = NAN;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(back, value) << text;
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
  }
  EXPECT_EQ(PlainDecimal(0.1f), "0.1");
  EXPECT_EQ(PlainDecimal(-0.0f), "0");
  EXPECT_EQ(PlainDecimal(12000.0f), "12000");
}

}  // namespace
}  // namespace velmora::text
