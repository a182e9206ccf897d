#pragma once
// How the keys curses reads become events. The terminal feeds in what wgetch gives
// (a character, or a key code such as KEY_UP); what the program does not know is passed
// over instead of being guessed at.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/terminal/event.h"

namespace velmora::ui {

struct RawKey {
  int code = 0;
  bool isKeyCode = false;  // a curses KEY_ code rather than a character
};

// The event of one key, or nothing for a key the program does not use. Esc is returned
// as Key::Esc; the caller first gives DecodeAfterEscape the chance to make it Alt.
std::optional<Event> DecodeCursesKey(int code, bool isKeyCode);

struct EscapeDecoding {
  std::optional<Event> event;    // nothing: the escape sequence is passed over
  std::optional<RawKey> unread;  // a key that was read but belongs to the next event
};

// An Esc has been read; readNext gives the key that follows within the short wait of
// an Alt combination, or nothing. Esc and a letter or digit is Alt with that key (in
// lower case); Esc and '[' or 'O' starts a sequence of a key curses did not recognise,
// which is read to its end and passed over; Esc alone is Esc.
EscapeDecoding DecodeAfterEscape(const std::function<std::optional<RawKey>()>& readNext);

// The events of bytes as a terminal sends them, decoded as the terminal's reads are: a
// byte the program has no use for (one beyond ASCII, or of a sequence that is not UTF-8)
// is passed over on its own, and decoding goes on at the next byte.
std::vector<Event> DecodeBytes(std::string_view bytes);

}  // namespace velmora::ui
