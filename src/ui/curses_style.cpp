#include "ui/curses_style.h"

#include <array>

#include "ui/screen.h"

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

// Pair 0 cannot be changed freely, so it is made white on black, the commonest cell,
// and the pair that would have been white on black takes black on black instead.
constexpr short kWhiteOnBlackIndex = kCursesWhite;

short SwapWithPairZero(short index) {
  if (index == kWhiteOnBlackIndex) return 0;
  if (index == 0) return kWhiteOnBlackIndex;
  return index;
}

}  // namespace

ColorDepth ChooseColorDepth(const char* noColor, bool hasColors, int colors, int colorPairs) {
  const bool noColorAsked = noColor != nullptr && noColor[0] != '\0';
  if (noColorAsked || !hasColors) return ColorDepth::Monochrome;
  if (colors >= 16 && colorPairs >= PairCount(ColorDepth::Sixteen)) return ColorDepth::Sixteen;
  if (colors >= 8 && colorPairs >= PairCount(ColorDepth::Eight)) return ColorDepth::Eight;
  return ColorDepth::Monochrome;
}

int CursesColorFor(int textModeColour) {
  const int base = kCursesBase[textModeColour & 7];
  return textModeColour & 8 ? base + 8 : base;
}

CellStyle StyleFor(uint8_t attribute, ColorDepth depth) {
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
  style.pair = SwapWithPairZero(static_cast<short>(index));
  style.bold = !sixteen && fore >= 8;
  return style;
}

int PairCount(ColorDepth depth) {
  return depth == ColorDepth::Monochrome ? 1 : 8 * ColoursPerPair(depth);
}

std::pair<short, short> PairColors(short pair, ColorDepth depth) {
  const int n = ColoursPerPair(depth);
  const short index = SwapWithPairZero(pair);
  return {static_cast<short>(index % n), static_cast<short>(index / n)};
}

}  // namespace velmora::ui
