#include "random_events.h"

#include <array>
#include <string>

namespace velmora {
namespace {

using ui::Event;
using ui::Key;

constexpr int kExitButtonRow = 18;

int Below(std::mt19937& rng, int n) {
  return static_cast<int>(rng() % static_cast<unsigned>(n));
}

template <size_t N>
char OneOf(std::mt19937& rng, const char (&chars)[N]) {
  return chars[Below(rng, N - 1)];
}

// A number as a user might type it: an age, an amount or a rate, now and then one far
// out of range, with a sign, a fraction or an exponent.
std::string TypedNumber(std::mt19937& rng) {
  static const std::array<const char*, 14> kOddOnes{
      "19.5",   "65.5", "70.9",  "-100",   "-150", "9999.5",        "32768",
      "-32769", "1E39", "-4e38", "3.4e38", "1D2",  "-99.999999999", "99.99999999"};
  switch (Below(rng, 6)) {
    case 0:
      return kOddOnes[Below(rng, kOddOnes.size())];
    case 1:
      return std::to_string(Below(rng, 120));
    case 2:
      return std::to_string(Below(rng, 40) + 60) + "." + std::to_string(Below(rng, 10));
    case 3:
      return std::to_string(Below(rng, 300) - 150);
    case 4:
      return std::to_string(Below(rng, 100000)) +
             (Below(rng, 2) ? "" : "E" + std::to_string(Below(rng, 45)));
    default:
      return std::string(1, OneOf(rng, "0123456789.-E ,a"));
  }
}

// Bytes that are no keys (beyond ASCII, not UTF-8, a sequence cut short), and now and
// then the key typed after them.
std::string BadBytes(std::mt19937& rng) {
  static const std::array<const char*, 8> kBad{"\xff",    "\xa3",     "\xc3",     "\xe2\x82",
                                               "\x1b[1;", "\x1b\xff", "\xc3\xa9", "\x80"};
  std::string bytes = kBad[Below(rng, kBad.size())];
  if (Below(rng, 2)) bytes += OneOf(rng, "0123456789\r\t");
  return bytes;
}

Event RandomClick(std::mt19937& rng) {
  switch (Below(rng, 4)) {
    case 0:  // a menu title
      return Event::Click(1, 2 + Below(rng, 50));
    case 1:  // a pull-down item
      return Event::Click(2 + Below(rng, 9), 2 + Below(rng, 60));
    default:
      return Event::Click(1 + Below(rng, 25), 1 + Below(rng, 80));
  }
}

Event RandomKey(std::mt19937& rng) {
  struct Weighted {
    int weight;
    Key key;
  };
  static const std::array<Weighted, 19> kKeys{{
      {140, Key::Enter},   {70, Key::Esc},  {100, Key::Down},   {60, Key::Up},    {50, Key::Right},
      {40, Key::Left},     {60, Key::Tab},  {15, Key::BackTab}, {15, Key::F10},   {8, Key::Home},
      {8, Key::End},       {8, Key::PgUp},  {8, Key::PgDn},     {8, Key::Del},    {8, Key::Ins},
      {8, Key::Backspace}, {20, Key::Char}, {150, Key::Char},   {130, Key::Char},
  }};
  int total = 0;
  for (const Weighted& w : kKeys) total += w.weight;
  int pick = Below(rng, total);
  size_t i = 0;
  while (pick >= kKeys[i].weight) pick -= kKeys[i++].weight;
  if (kKeys[i].key != Key::Char) return Event::KeyPress(kKeys[i].key);
  switch (i) {
    case 16:  // Space, which also chooses a button
      return Event::Character(' ');
    case 17:  // the hot letters of menus and items, now and then with Alt
      return Below(rng, 6) ? Event::Character(OneOf(rng, "fdrihxastpgelFDRX"))
                           : Event::KeyPress(Key::Alt, OneOf(rng, "fdrihx"));
    default:  // what numbers are made of, and any other printable character
      return Below(rng, 8) ? Event::Character(OneOf(rng, "0123456789.-E"))
                           : Event::Character(static_cast<char>(' ' + Below(rng, 95)));
  }
}

}  // namespace

void QueueRandomInput(std::mt19937& rng, ui::ScriptedTerminal& term) {
  // The text cursor shows only while an entry is typed: most of the time a number then.
  if (term.cursor().visible && Below(rng, 10) < 7) {
    term.Type(TypedNumber(rng)).Press(Below(rng, 5) ? Key::Enter : Key::Esc);
    return;
  }
  // Leaving the program is one Enter away on the exit screen; taken every time, it
  // would keep every session short.
  if (term.Text(kExitButtonRow).find("< Exit to DOS >") != std::string::npos && Below(rng, 20)) {
    term.Press(Below(rng, 2) ? Key::Esc : Key::Tab);
    return;
  }
  const int kind = Below(rng, 100);
  if (kind < 6) {
    term.Type(TypedNumber(rng)).Press(Key::Enter);
  } else if (kind < 10) {
    term.Push(RandomClick(rng));
  } else if (kind < 11) {
    // Resizes, to sizes too small as well: the screen must simply be shown again.
    term.Resize(10 + Below(rng, 50), 40 + Below(rng, 160));
  } else if (kind < 13) {
    term.Bytes(BadBytes(rng));
  } else {
    term.Push(RandomKey(rng));
  }
}

}  // namespace velmora
