#include "ui/terminal/curses_style.h"

#include <array>

#include "ui/terminal/screen.h"

namespace velmora::ui {

namespace {

// Curses colour numbers: black 0, red 1, green 2, yellow 3, blue 4, magenta 5, cyan 6,
// white 7, indexed by text-mode colour (brown is curses' yellow).
constexpr std::array<short, 8> kCursesBase = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr short kCursesWhite = 7;

// How light each text-mode colour looks (luma of the usual PC palette), to tell in
// monochrome whether the text is dark on light.
constexpr std::array<int, 16> kLightness = {0,  19,  100, 119, 51,  70,  101, 170,
                                            85, 104, 185, 204, 136, 155, 236, 255};

int ColoursPerPair(ColorDepth depth) {
  return depth == ColorDepth::Sixteen ? 16 : 8;
}

// Pair 0 cannot be changed freely. Made white on black, the commonest cell, it takes
// that colour's index and the pair of that index takes black on black instead; left as
// the terminal's own, every colour index moves one pair up.
constexpr short kWhiteOnBlackIndex = kCursesWhite;

short PairOfIndex(short index, PairZero zero) {
  if (zero == PairZero::TerminalColours) return static_cast<short>(index + 1);
  if (index == kWhiteOnBlackIndex) return 0;
  if (index == 0) return kWhiteOnBlackIndex;
  return index;
}

short IndexOfPair(short pair, PairZero zero) {
  if (zero == PairZero::TerminalColours) return static_cast<short>(pair - 1);
  return PairOfIndex(pair, zero);  // the swap undoes itself
}

}  // namespace

ColorDepth ChooseColorDepth(const char* noColor, bool hasColors, int colors, int colorPairs) {
  const bool noColorAsked = noColor != nullptr && noColor[0] != '\0';
  if (noColorAsked || !hasColors) return ColorDepth::Monochrome;
  const auto enough = [colorPairs](ColorDepth depth) {
    return colorPairs >= PairCount(depth, PairZero::WhiteOnBlack);
  };
  if (colors >= 16 && enough(ColorDepth::Sixteen)) return ColorDepth::Sixteen;
  if (colors >= 8 && enough(ColorDepth::Eight)) return ColorDepth::Eight;
  return ColorDepth::Monochrome;
}

PairZero ChoosePairZero(ColorDepth depth, bool backColourErase, bool ownColours, int colorPairs) {
  const bool worthIt = depth != ColorDepth::Monochrome && !backColourErase && ownColours;
  return worthIt && colorPairs >= PairCount(depth, PairZero::TerminalColours)
             ? PairZero::TerminalColours
             : PairZero::WhiteOnBlack;
}

int CursesColorFor(int textModeColour) {
  const int base = kCursesBase[textModeColour & 7];
  return textModeColour & 8 ? base + 8 : base;
}

CellStyle StyleFor(uint8_t attribute, ColorDepth depth, PairZero zero) {
  const int fore = AttributeFore(attribute);
  const int back = AttributeBack(attribute);
  CellStyle style;
  if (depth == ColorDepth::Monochrome) {
    style.reverse = kLightness[back] > kLightness[fore];
    // Dark grey is the one bright colour darker than the normal text.
    style.dim = fore == 8;
    style.bold = fore > 8;
    // Any colour but black, grey and white (the colour scheme's hot keys) would look like
    // the text around it.
    style.underline = (fore & 7) != 0 && (fore & 7) != 7;
    return style;
  }
  const bool sixteen = depth == ColorDepth::Sixteen;
  const int cursesFore = CursesColorFor(sixteen ? fore : fore & 7);
  const int index = CursesColorFor(back) * ColoursPerPair(depth) + cursesFore;
  style.pair = PairOfIndex(static_cast<short>(index), zero);
  style.bold = !sixteen && fore >= 8;
  return style;
}

int PairCount(ColorDepth depth, PairZero zero) {
  if (depth == ColorDepth::Monochrome) return 1;
  const int colours = 8 * ColoursPerPair(depth);
  return zero == PairZero::TerminalColours ? colours + 1 : colours;
}

std::pair<short, short> PairColors(short pair, ColorDepth depth, PairZero zero) {
  const int n = ColoursPerPair(depth);
  const short index = IndexOfPair(pair, zero);
  return {static_cast<short>(index % n), static_cast<short>(index / n)};
}

}  // namespace velmora::ui
