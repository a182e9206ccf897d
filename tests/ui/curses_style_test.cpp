#include "ui/curses_style.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/curses_wide.h"
#include "ui/screen.h"

namespace velmora::ui {
namespace {

TEST(CursesColor, TextModeBlueAndRedSwapPlaces) {
  const int expected[16] = {
      COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
      COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
      8 + COLOR_BLACK, 8 + COLOR_BLUE,    8 + COLOR_GREEN,  8 + COLOR_CYAN,
      8 + COLOR_RED,   8 + COLOR_MAGENTA, 8 + COLOR_YELLOW, 8 + COLOR_WHITE,
  };
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(CursesColorFor(colour), expected[colour]) << colour;
  }
}

TEST(ColorDepth, FollowsTheTerminalAndNoColor) {
  EXPECT_EQ(ChooseColorDepth(nullptr, true, 256, 65536), ColorDepth::Sixteen);
  EXPECT_EQ(ChooseColorDepth(nullptr, true, 16, 256), ColorDepth::Sixteen);
  EXPECT_EQ(ChooseColorDepth(nullptr, true, 8, 64), ColorDepth::Eight);
  EXPECT_EQ(ChooseColorDepth(nullptr, true, 256, 64), ColorDepth::Eight);
  EXPECT_EQ(ChooseColorDepth(nullptr, true, 8, 16), ColorDepth::Monochrome);
  EXPECT_EQ(ChooseColorDepth(nullptr, false, -1, -1), ColorDepth::Monochrome);
  EXPECT_EQ(ChooseColorDepth("1", true, 256, 65536), ColorDepth::Monochrome);
  EXPECT_EQ(ChooseColorDepth("", true, 256, 65536), ColorDepth::Sixteen);
}

// Whatever pair a cell gets, setting the pairs up as PairColors says gives back the
// cell's own colours, and no two colour combinations share a pair.
TEST(CellStyle, EveryAttributeGetsAPairWithItsColours) {
  for (ColorDepth depth : {ColorDepth::Eight, ColorDepth::Sixteen}) {
    std::set<short> pairs;
    for (int back = 0; back < 8; ++back) {
      for (int fore = 0; fore < 16; ++fore) {
        const CellStyle style = StyleFor(MakeAttribute(fore, back), depth);
        ASSERT_GE(style.pair, 0);
        ASSERT_LT(style.pair, PairCount(depth));
        const int shownFore = depth == ColorDepth::Sixteen ? fore : fore & 7;
        const auto [cursesFore, cursesBack] = PairColors(style.pair, depth);
        EXPECT_EQ(cursesFore, CursesColorFor(shownFore)) << fore << " on " << back;
        EXPECT_EQ(cursesBack, CursesColorFor(back)) << fore << " on " << back;
        if (depth == ColorDepth::Sixteen || fore < 8) pairs.insert(style.pair);
      }
    }
    EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth));
  }
}

TEST(CellStyle, WhiteOnBlackUsesPairZero) {
  EXPECT_EQ(StyleFor(MakeAttribute(7, 0), ColorDepth::Eight).pair, 0);
  EXPECT_EQ(StyleFor(MakeAttribute(7, 0), ColorDepth::Sixteen).pair, 0);
}

TEST(CellStyle, BrightForegroundIsBoldOnlyWithEightColours) {
  const uint8_t yellowOnBlue = MakeAttribute(14, 1);
  const CellStyle eight = StyleFor(yellowOnBlue, ColorDepth::Eight);
  EXPECT_TRUE(eight.bold);
  EXPECT_EQ(PairColors(eight.pair, ColorDepth::Eight).first, COLOR_YELLOW);
  const CellStyle sixteen = StyleFor(yellowOnBlue, ColorDepth::Sixteen);
  EXPECT_FALSE(sixteen.bold);
  EXPECT_EQ(PairColors(sixteen.pair, ColorDepth::Sixteen).first, 8 + COLOR_YELLOW);
  EXPECT_FALSE(StyleFor(MakeAttribute(6, 1), ColorDepth::Eight).bold);
}

// Colours that monochrome cannot show (the hot keys of the colour scheme) are
// underlined, so that they still stand out from the text around them.
TEST(CellStyle, MonochromeShowsLightBackgroundsReversed) {
  const struct {
    int fore, back;
    CellStyle style;
  } cases[] = {
      {7, 0, {0, false, false, false, false}},  // normal text
      {0, 7, {0, false, false, true, false}},   // a window: black on light grey
      {15, 1, {0, true, false, false, false}},  // white on blue
      {4, 7, {0, false, false, true, true}},    // a red hot key on the grey menu bar
      {12, 0, {0, true, false, false, true}},   // a bright red hot key in the highlight
      {12, 7, {0, true, false, true, true}},    // a bright red hot key there
      {15, 7, {0, true, false, false, false}},  // the monochrome scheme's hot key
      {8, 7, {0, false, true, true, false}},    // a disabled item: dark grey on grey
      {8, 0, {0, false, true, false, false}},   // a shadow
      {0, 0, {0, false, false, false, false}},  // hidden
      {14, 6, {0, true, false, false, true}},   // yellow on brown
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StyleFor(MakeAttribute(c.fore, c.back), ColorDepth::Monochrome), c.style)
        << c.fore << " on " << c.back;
  }
}

}  // namespace
}  // namespace velmora::ui
