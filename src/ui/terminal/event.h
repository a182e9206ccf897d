#pragma once
// What a terminal delivers: a key, a mouse click or a change of size.

#include <cstdint>

namespace velmora::ui {

enum class Key : uint8_t {
  None,
  Char,  // a printable character, in Event::ch (Space included)
  Alt,   // Alt with a letter or digit, in Event::ch (lower case)
  Enter,
  Esc,
  Tab,
  BackTab,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Del,
  Ins,
  F10,  // opens the menu bar, like Alt alone on a PC
};

struct Event {
  enum class Type : uint8_t { Key, Mouse, Resize };
  Type type = Type::Key;
  Key key = Key::None;
  char ch = 0;
  int row = 0;  // mouse: 1-based screen cell of the click
  int col = 0;
  int rows = 0;  // resize: the terminal's new size
  int cols = 0;

  static Event KeyPress(Key k, char c = 0) { return Event{Type::Key, k, c, 0, 0, 0, 0}; }
  static Event Character(char c) { return KeyPress(Key::Char, c); }
  static Event Click(int row, int col) { return Event{Type::Mouse, Key::None, 0, row, col, 0, 0}; }
  static Event Resized(int rows, int cols) {
    return Event{Type::Resize, Key::None, 0, 0, 0, rows, cols};
  }
};

}  // namespace velmora::ui
