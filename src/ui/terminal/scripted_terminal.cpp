#include "ui/terminal/scripted_terminal.h"

#include "ui/terminal/job_control.h"
#include "ui/terminal/key_decoding.h"

namespace velmora::ui {

ScriptedTerminal& ScriptedTerminal::Push(const Event& event) {
  events_.push_back(event);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Press(Key key, int times) {
  for (int i = 0; i < times; ++i) Push(Event::KeyPress(key));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Type(std::string_view text) {
  for (char c : text) Push(Event::Character(c));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Alt(char letter) {
  return Push(Event::KeyPress(Key::Alt, letter));
}

ScriptedTerminal& ScriptedTerminal::Bytes(std::string_view bytes) {
  for (const Event& event : DecodeBytes(bytes)) Push(event);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Click(int row, int col) {
  return Push(Event::Click(row, col));
}

ScriptedTerminal& ScriptedTerminal::Resize(int rows, int cols) {
  return Push(Event::Resized(rows, cols));
}

void ScriptedTerminal::Present(const Screen& screen, const CursorState& cursor) {
  shown_ = screen;
  cursor_ = cursor;
}

Event ScriptedTerminal::NextEvent() {
  if (const std::optional<Event> e = PollEvent()) return *e;
  throw ScriptExhausted{};
}

std::optional<Event> ScriptedTerminal::PollEvent() {
  if (TakeStopRequest()) ++stops_;
  if (TakeContinued()) ++continues_;
  if (events_.empty()) return std::nullopt;
  Event e = events_.front();
  events_.pop_front();
  return e;
}

std::string ScriptedTerminal::Text(int row, int col, int length) const {
  return shown_.Text(row, col, length);
}

std::vector<std::string> ScriptedTerminal::Rows(int row1, int row2, int col1, int col2) const {
  std::vector<std::string> rows;
  for (int r = row1; r <= row2; ++r) rows.push_back(Text(r, col1, col2 - col1 + 1));
  return rows;
}

bool ScriptedTerminal::Shows(int row, int col, std::string_view text) const {
  return Text(row, col, static_cast<int>(text.size())) == text;
}

bool ScriptedTerminal::Find(std::string_view text, int* row, int* col) const {
  for (int r = 1; r <= kScreenRows; ++r) {
    const std::string line = Text(r);
    const size_t at = line.find(text);
    if (at != std::string::npos) {
      if (row) *row = r;
      if (col) *col = static_cast<int>(at) + 1;
      return true;
    }
  }
  return false;
}

}  // namespace velmora::ui
