#include "ui/terminal/curses_style.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/terminal/curses_wide.h"
#include "ui/terminal/screen.h"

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
// Pair 0 is left as the terminal's own only where that saves writing cleared cells again,
// and where every colour still has a pair of its own.
TEST(PairZero, IsTheTerminalsOwnOnlyWithoutBackColourEraseAndWithPairsToSpare) {
  const struct {
    ColorDepth depth;
    bool backColourErase, ownColours;
    int pairs;
    PairZero expected;
  } cases[] = {
      {ColorDepth::Sixteen, false, true, 65536, PairZero::TerminalColours},  // tmux-256color
      {ColorDepth::Sixteen, true, true, 65536, PairZero::WhiteOnBlack},      // xterm-256color
      {ColorDepth::Sixteen, false, false, 65536, PairZero::WhiteOnBlack},    // no way back
      {ColorDepth::Sixteen, false, true, 128, PairZero::WhiteOnBlack},       // no pair spare
      {ColorDepth::Sixteen, false, true, 129, PairZero::TerminalColours},
      {ColorDepth::Eight, false, true, 64, PairZero::WhiteOnBlack},  // screen
      {ColorDepth::Eight, false, true, 65, PairZero::TerminalColours},
      {ColorDepth::Monochrome, false, true, 65536, PairZero::WhiteOnBlack},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChoosePairZero(c.depth, c.backColourErase, c.ownColours, c.pairs), c.expected)
        << c.pairs << " pairs";
  }
}

// Whatever pair a cell gets, setting the pairs up as PairColors says gives back the
// cell's own colours, and no two colour combinations share a pair.
TEST(CellStyle, EveryAttributeGetsAPairWithItsColours) {
  for (PairZero zero : {PairZero::WhiteOnBlack, PairZero::TerminalColours}) {
    for (ColorDepth depth : {ColorDepth::Eight, ColorDepth::Sixteen}) {
      std::set<short> pairs;
      for (int back = 0; back < 8; ++back) {
        for (int fore = 0; fore < 16; ++fore) {
          const CellStyle style = StyleFor(MakeAttribute(fore, back), depth, zero);
          ASSERT_GE(style.pair, zero == PairZero::TerminalColours ? 1 : 0);
          ASSERT_LT(style.pair, PairCount(depth, zero));
          const int shownFore = depth == ColorDepth::Sixteen ? fore : fore & 7;
          const auto [cursesFore, cursesBack] = PairColors(style.pair, depth, zero);
          EXPECT_EQ(cursesFore, CursesColorFor(shownFore)) << fore << " on " << back;
          EXPECT_EQ(cursesBack, CursesColorFor(back)) << fore << " on " << back;
          if (depth == ColorDepth::Sixteen || fore < 8) pairs.insert(style.pair);
        }
      }
      // Every pair set up is used; pair 0 too when it is white on black.
      const int unused = zero == PairZero::TerminalColours ? 1 : 0;
      EXPECT_EQ(static_cast<int>(pairs.size()), PairCount(depth, zero) - unused);
    }
  }
}

TEST(CellStyle, WhiteOnBlackUsesPairZeroWhenThatIsWhiteOnBlack) {
  for (ColorDepth depth : {ColorDepth::Eight, ColorDepth::Sixteen}) {
    EXPECT_EQ(StyleFor(MakeAttribute(7, 0), depth, PairZero::WhiteOnBlack).pair, 0);
    EXPECT_NE(StyleFor(MakeAttribute(7, 0), depth, PairZero::TerminalColours).pair, 0);
  }
}

TEST(CellStyle, BrightForegroundIsBoldOnlyWithEightColours) {
  const uint8_t yellowOnBlue = MakeAttribute(14, 1);
  constexpr PairZero zero = PairZero::WhiteOnBlack;
  const CellStyle eight = StyleFor(yellowOnBlue, ColorDepth::Eight, zero);
  EXPECT_TRUE(eight.bold);
  EXPECT_EQ(PairColors(eight.pair, ColorDepth::Eight, zero).first, COLOR_YELLOW);
  const CellStyle sixteen = StyleFor(yellowOnBlue, ColorDepth::Sixteen, zero);
  EXPECT_FALSE(sixteen.bold);
  EXPECT_EQ(PairColors(sixteen.pair, ColorDepth::Sixteen, zero).first, 8 + COLOR_YELLOW);
  EXPECT_FALSE(StyleFor(MakeAttribute(6, 1), ColorDepth::Eight, zero).bold);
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
    EXPECT_EQ(
        StyleFor(MakeAttribute(c.fore, c.back), ColorDepth::Monochrome, PairZero::WhiteOnBlack),
        c.style)
        << c.fore << " on " << c.back;
  }
}

}  // namespace
}  // namespace velmora::ui
