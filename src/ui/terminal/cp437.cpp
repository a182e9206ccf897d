#include "ui/terminal/cp437.h"

#include <string_view>

namespace velmora::ui {

// clang-format off
const std::array<char32_t, 256> kCp437Unicode = {
    // 0x00: a blank, then the pictures the PC shows for control codes
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    // 0x20: ASCII
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~',
    U'\u2302',
    // 0x80: accented letters and currency
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    // 0xB0: shades, then single and double box drawing
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    // 0xE0: Greek letters and mathematics
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};

namespace {

// Index = code; same layout as the table above, 32 characters a row.
constexpr std::string_view kAscii =
    " oo*****#o#oodd*><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--%%!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####"
    "aBGpSsutFTOd8fen=+><||/~o..vn2# ";
// clang-format on
static_assert(kAscii.size() == 256);

struct AcsGlyph {
  uint8_t code;
  char letter;
};

// clang-format off
constexpr AcsGlyph kAcsGlyphs[] = {
    {179, 'x'}, {186, 'x'},                          // vertical line
    {196, 'q'}, {205, 'q'},                          // horizontal line
    {218, 'l'}, {201, 'l'}, {213, 'l'}, {214, 'l'},  // upper left corner
    {191, 'k'}, {187, 'k'}, {184, 'k'}, {183, 'k'},  // upper right corner
    {192, 'm'}, {200, 'm'}, {212, 'm'}, {211, 'm'},  // lower left corner
    {217, 'j'}, {188, 'j'}, {190, 'j'}, {189, 'j'},  // lower right corner
    {195, 't'}, {204, 't'}, {198, 't'}, {199, 't'},  // tee pointing right
    {180, 'u'}, {185, 'u'}, {181, 'u'}, {182, 'u'},  // tee pointing left
    {193, 'v'}, {202, 'v'}, {207, 'v'}, {208, 'v'},  // tee pointing up
    {194, 'w'}, {203, 'w'}, {209, 'w'}, {210, 'w'},  // tee pointing down
    {197, 'n'}, {206, 'n'}, {215, 'n'}, {216, 'n'},  // crossing
    {176, 'a'}, {177, 'a'}, {178, 'a'},              // checker board
    {219, '0'}, {220, '0'}, {221, '0'}, {222, '0'}, {223, '0'},  // solid block
    {7, '~'}, {249, '~'}, {250, '~'},                // bullet
    {4, '`'},                                        // diamond
    {24, '-'}, {30, '-'}, {25, '.'}, {31, '.'},      // arrows up and down
    {26, '+'}, {16, '+'}, {27, ','}, {17, ','},      // arrows right and left
    {248, 'f'}, {241, 'g'}, {243, 'y'}, {242, 'z'},  // degree, plus-minus, <=, >=
    {227, '{'}, {156, '}'},                          // pi, pound sterling
};
// clang-format on

constexpr std::array<char, 256> kAcs = [] {
  std::array<char, 256> table{};
  for (const AcsGlyph& g : kAcsGlyphs) table[g.code] = g.letter;
  return table;
}();

}  // namespace

std::string Cp437ToUtf8(uint8_t code) {
  const char32_t c = kCp437Unicode[code];
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The table holds nothing beyond the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

char Cp437ToAscii(uint8_t code) {
  return kAscii[code];
}

char Cp437AcsLetter(uint8_t code) {
  return kAcs[code];
}

}  // namespace velmora::ui
