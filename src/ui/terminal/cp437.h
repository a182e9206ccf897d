#pragma once
// The glyphs of the PC character set (code page 437) as a terminal can show them: the
// Unicode character of each code, and plain ASCII or curses line-drawing stand-ins for
// terminals that cannot show Unicode.

#include <array>
#include <cstdint>
#include <string>

namespace velmora::ui {

// The Unicode character of each code. Codes 1 to 31 and 127 are the PC's pictures
// (faces, card suits, arrows), not control codes; 0 is a blank.
extern const std::array<char32_t, 256> kCp437Unicode;

inline char32_t Cp437ToUnicode(uint8_t code) {
  return kCp437Unicode[code];
}

// The UTF-8 bytes of the code's Unicode character.
std::string Cp437ToUtf8(uint8_t code);

// A printable ASCII character that looks most like the glyph (32 to 126 stand for
// themselves; lines become - = | and +, shades and blocks #).
char Cp437ToAscii(uint8_t code);

// The letter of the curses alternate character set (the ACS_ names: 'l' for the upper
// left corner, 'q' for a horizontal line, ...) that draws the glyph, or 0 when there is
// none. Double lines get the single-line letters, since curses has no double lines.
char Cp437AcsLetter(uint8_t code);

}  // namespace velmora::ui
