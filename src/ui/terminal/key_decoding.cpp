#include "ui/terminal/key_decoding.h"

#include <cctype>
#include <deque>

#include "ui/terminal/curses_wide.h"

namespace velmora::ui {

namespace {

constexpr int kEsc = 27;

std::optional<Key> KeyOfCode(int code) {
  switch (code) {
    case KEY_UP:
      return Key::Up;
    case KEY_DOWN:
      return Key::Down;
    case KEY_LEFT:
      return Key::Left;
    case KEY_RIGHT:
      return Key::Right;
    case KEY_HOME:
    case KEY_A1:
    case KEY_FIND:
      return Key::Home;
    case KEY_END:
    case KEY_C1:
    case KEY_SELECT:
      return Key::End;
    case KEY_PPAGE:
    case KEY_A3:
      return Key::PgUp;
    case KEY_NPAGE:
    case KEY_C3:
      return Key::PgDn;
    case KEY_DC:
      return Key::Del;
    case KEY_IC:
      return Key::Ins;
    case KEY_BTAB:
      return Key::BackTab;
    case KEY_ENTER:
      return Key::Enter;
    case KEY_BACKSPACE:
      return Key::Backspace;
    case KEY_F(10):
      return Key::F10;
    default:
      return std::nullopt;
  }
}

std::optional<Key> KeyOfCharacter(int ch) {
  switch (ch) {
    case '\n':
    case '\r':
      return Key::Enter;
    case '\t':
      return Key::Tab;
    case kEsc:
      return Key::Esc;
    case 127:
    case 8:
      return Key::Backspace;
    default:
      return std::nullopt;
  }
}

bool IsCharacter(const std::optional<RawKey>& key) {
  return key && !key->isKeyCode;
}

Event AltWith(int ch) {
  return Event::KeyPress(Key::Alt, static_cast<char>(std::tolower(ch)));
}

// A CSI sequence (Esc [) runs to its final byte; an SS3 sequence (Esc O) has one byte.
// Curses sends no sequence longer than this, so a longer run is plain typing.
constexpr int kLongestSequence = 32;

EscapeDecoding SkipSequence(int introducer,
                            const std::function<std::optional<RawKey>()>& readNext) {
  std::optional<RawKey> next = readNext();
  if (introducer == 'O' && !next) return {AltWith('O'), std::nullopt};
  for (int length = 0; IsCharacter(next) && length < kLongestSequence; ++length) {
    // A byte that no sequence holds (a control, or one beyond ASCII) ends it unfinished
    // and is read on its own.
    if (next->code < 0x20 || next->code > 0x7E) return {std::nullopt, next};
    const bool finalByte = next->code >= 0x40;
    if (introducer == 'O' || finalByte) return {};
    next = readNext();
  }
  return {std::nullopt, IsCharacter(next) ? std::optional<RawKey>{} : next};
}

}  // namespace

std::optional<Event> DecodeCursesKey(int code, bool isKeyCode) {
  const std::optional<Key> key = isKeyCode ? KeyOfCode(code) : KeyOfCharacter(code);
  if (key) return Event::KeyPress(*key);
  if (!isKeyCode && code >= 32 && code <= 126) return Event::Character(static_cast<char>(code));
  return std::nullopt;
}

EscapeDecoding DecodeAfterEscape(const std::function<std::optional<RawKey>()>& readNext) {
  const std::optional<RawKey> next = readNext();
  const Event esc = Event::KeyPress(Key::Esc);
  if (!next) return {esc, std::nullopt};
  if (next->isKeyCode || next->code == kEsc) return {esc, next};
  const int ch = next->code;
  if (ch == '[' || ch == 'O') return SkipSequence(ch, readNext);
  if (ch < 128 && std::isalnum(ch)) return {AltWith(ch), std::nullopt};
  return {};
}

std::vector<Event> DecodeBytes(std::string_view bytes) {
  std::deque<RawKey> keys;
  for (const char byte : bytes) keys.push_back({static_cast<unsigned char>(byte), false});
  const std::function<std::optional<RawKey>()> readNext = [&]() -> std::optional<RawKey> {
    if (keys.empty()) return std::nullopt;
    const RawKey key = keys.front();
    keys.pop_front();
    return key;
  };
  std::vector<Event> events;
  while (const std::optional<RawKey> raw = readNext()) {
    std::optional<Event> event = DecodeCursesKey(raw->code, false);
    if (raw->code == kEsc) {
      const EscapeDecoding decoded = DecodeAfterEscape(readNext);
      if (decoded.unread) keys.push_front(*decoded.unread);
      event = decoded.event;
    }
    if (event) events.push_back(*event);
  }
  return events;
}

}  // namespace velmora::ui
