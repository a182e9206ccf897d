#pragma once
// A terminal for tests: it plays a list of events and keeps what was last shown, so a
// test can read the text and colours of any cell. When the events run out the run ends
// with ScriptExhausted instead of waiting for ever.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/terminal.h"

namespace velmora::ui {

struct ScriptExhausted {};

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;

  // Queue events.
  ScriptedTerminal& Press(Key key, int times = 1);
  ScriptedTerminal& Type(std::string_view text);  // each character a key press
  ScriptedTerminal& Alt(char letter);
  // Raw bytes from the keyboard, decoded as the real terminal decodes them.
  ScriptedTerminal& Bytes(std::string_view bytes);
  ScriptedTerminal& Click(int row, int col);
  ScriptedTerminal& Resize(int rows, int cols);
  ScriptedTerminal& Push(const Event& event);
  size_t pending() const { return events_.size(); }

  // Terminal.
  void Present(const Screen& screen, const CursorState& cursor) override;
  Event NextEvent() override;
  // The next queued event; none when the script has run out, as when no key is pressed.
  std::optional<Event> PollEvent() override;
  void Pause(int milliseconds) override { pausedMs_ += milliseconds; }
  bool ShowsColours() const override { return colours_; }
  // As a terminal without colours would be, or with NO_COLOR set.
  void SetColours(bool colours) { colours_ = colours; }

  // What the user last saw.
  const Screen& shown() const { return shown_; }
  const CursorState& cursor() const { return cursor_; }
  std::string Text(int row, int col = 1, int length = kScreenCols) const;
  std::vector<std::string> Rows(int row1, int row2, int col1 = 1, int col2 = kScreenCols) const;
  uint8_t Glyph(int row, int col) const { return shown_.At(row, col).ch; }
  int Fore(int row, int col) const { return AttributeFore(shown_.At(row, col).attr); }
  int Back(int row, int col) const { return AttributeBack(shown_.At(row, col).attr); }
  uint8_t Attr(int row, int col) const { return shown_.At(row, col).attr; }
  // Whether text stands at row, col of the shown screen.
  bool Shows(int row, int col, std::string_view text) const;
  // Whether text stands anywhere on the shown screen; gives the row and column found.
  bool Find(std::string_view text, int* row = nullptr, int* col = nullptr) const;
  int pausedMs() const { return pausedMs_; }
  // Like the real terminal it follows the notes of Ctrl+Z and SIGCONT before each read:
  // how many stops and continues it has taken.
  int stops() const { return stops_; }
  int continues() const { return continues_; }

 private:
  std::deque<Event> events_;
  Screen shown_;
  CursorState cursor_;
  int pausedMs_ = 0;
  int stops_ = 0;
  int continues_ = 0;
  bool colours_ = true;
};

}  // namespace velmora::ui
