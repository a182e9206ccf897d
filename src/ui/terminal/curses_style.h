#pragma once
// How a text-mode attribute is shown with curses colours and video attributes. Kept
// apart from curses itself so that the mapping can be checked without a terminal.

#include <cstdint>
#include <utility>

namespace velmora::ui {

enum class ColorDepth : uint8_t {
  Monochrome,  // no colours: normal, reverse, bold, dim and underline only
  Eight,       // eight colours; bright foregrounds are drawn bold
  Sixteen,     // sixteen colours; bright foregrounds have their own
};

// noColor is the NO_COLOR setting (null when unset): set and not empty, it asks for no
// colours. colors and colorPairs are what the terminal offers.
ColorDepth ChooseColorDepth(const char* noColor, bool hasColors, int colors, int colorPairs);

// The curses colour number of a text-mode colour 0 to 15. Text mode numbers blue 1 and
// red 4 where curses has them the other way round; 8 to 15 are the bright colours.
int CursesColorFor(int textModeColour);

// What pair 0, the pair of blank cells, stands for. A terminal that clears in the colour
// last set (back-colour erase) clears a screen to white on black cheaply, so pair 0 is
// made white on black. One that clears to its own colours only would need every cleared
// cell written again in white on black; there pair 0 is left as the terminal's own and
// every cell is drawn in a pair of its colours, so that each cell is written once.
enum class PairZero : uint8_t {
  WhiteOnBlack,
  TerminalColours,
};

// TerminalColours where the terminal lacks back-colour erase, can reset to its own
// colours (ownColours) and has a pair for every colour as well as pair 0.
PairZero ChoosePairZero(ColorDepth depth, bool backColourErase, bool ownColours, int colorPairs);

struct CellStyle {
  short pair = 0;  // curses colour pair
  bool bold = false;
  bool dim = false;
  bool reverse = false;
  bool underline = false;
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleFor(uint8_t attribute, ColorDepth depth, PairZero zero);

// Pairs 1 to PairCount(depth, zero) - 1 must be set up with PairColors; pair 0 is the
// terminal's own, to be made white on black with PairZero::WhiteOnBlack.
int PairCount(ColorDepth depth, PairZero zero);
// The curses foreground and background colours of a pair.
std::pair<short, short> PairColors(short pair, ColorDepth depth, PairZero zero);

}  // namespace velmora::ui
