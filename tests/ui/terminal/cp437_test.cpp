#include "ui/terminal/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::ui {
namespace {

TEST(Cp437, KeyGlyphsMapToTheirUnicodeCharacters) {
  const struct {
    uint8_t code;
    char32_t unicode;
    const char* utf8;
  } cases[] = {
      {250, U'\u00B7', "·"}, {205, U'\u2550', "═"}, {186, U'\u2551', "║"}, {201, U'\u2554', "╔"},
      {187, U'\u2557', "╗"}, {200, U'\u255A', "╚"}, {188, U'\u255D', "╝"}, {196, U'\u2500', "─"},
      {179, U'\u2502', "│"}, {218, U'\u250C', "┌"}, {191, U'\u2510', "┐"}, {192, U'\u2514', "└"},
      {217, U'\u2518', "┘"}, {176, U'\u2591', "░"}, {177, U'\u2592', "▒"}, {178, U'\u2593', "▓"},
      {219, U'\u2588', "█"}, {251, U'\u221A', "√"}, {1, U'\u263A', "☺"},   {3, U'\u2665', "♥"},
      {24, U'\u2191', "↑"},  {127, U'\u2302', "⌂"}, {156, U'\u00A3', "£"}, {225, U'\u00DF', "ß"},
      {0, U' ', " "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.code), c.unicode) << int(c.code);
    EXPECT_EQ(Cp437ToUtf8(c.code), c.utf8) << int(c.code);
  }
}

TEST(Cp437, PrintableAsciiStandsForItself) {
  for (int code = 32; code <= 126; ++code) {
    EXPECT_EQ(Cp437ToUnicode(code), static_cast<char32_t>(code)) << code;
    EXPECT_EQ(Cp437ToUtf8(code), std::string(1, static_cast<char>(code))) << code;
    EXPECT_EQ(Cp437ToAscii(code), static_cast<char>(code)) << code;
  }
}

// A slip in the table shows as two codes with one glyph, or as a control character
// sent to the terminal.
TEST(Cp437, EveryCodeHasItsOwnPrintableGlyph) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t c = Cp437ToUnicode(code);
    EXPECT_TRUE(c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)) << code;
    EXPECT_TRUE(seen.insert(c).second) << "code " << code << " repeats a glyph";
  }
}

TEST(Cp437, AsciiStandInsArePrintable) {
  for (int code = 0; code < 256; ++code) {
    const char c = Cp437ToAscii(code);
    EXPECT_TRUE(c >= 32 && c <= 126) << code;
  }
  EXPECT_EQ(Cp437ToAscii(205), '=');
  EXPECT_EQ(Cp437ToAscii(196), '-');
  EXPECT_EQ(Cp437ToAscii(186), '|');
  EXPECT_EQ(Cp437ToAscii(201), '+');
  EXPECT_EQ(Cp437ToAscii(176), '#');
  EXPECT_EQ(Cp437ToAscii(250), '.');
}

TEST(Cp437, LineDrawingHasCursesLetters) {
  const struct {
    uint8_t code;
    char letter;
  } cases[] = {{218, 'l'}, {201, 'l'}, {191, 'k'}, {187, 'k'}, {192, 'm'}, {200, 'm'},
               {217, 'j'}, {188, 'j'}, {196, 'q'}, {205, 'q'}, {179, 'x'}, {186, 'x'},
               {195, 't'}, {180, 'u'}, {193, 'v'}, {194, 'w'}, {197, 'n'}, {176, 'a'},
               {219, '0'}, {250, '~'}, {65, 0},    {0, 0},     {225, 0}};
  for (const auto& c : cases) EXPECT_EQ(Cp437AcsLetter(c.code), c.letter) << int(c.code);
}

}  // namespace
}  // namespace velmora::ui
