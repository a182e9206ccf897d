#pragma once
// The real terminal: curses with wide characters on the program's standard input and
// output. The 80x25 screen stands at the top left of a larger terminal; a smaller one
// shows a request to enlarge it until it is large enough. Only one may exist at a time.

#include <array>
#include <optional>
#include <string>

#include "ui/terminal/curses_style.h"
#include "ui/terminal/key_decoding.h"
#include "ui/terminal/terminal.h"

struct screen;  // curses' SCREEN

namespace velmora::ui {

class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal; throws std::runtime_error when there is none to take.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void Present(const Screen& screen, const CursorState& cursor) override;
  Event NextEvent() override;
  std::optional<Event> PollEvent() override;
  void Pause(int milliseconds) override;
  void Repaint() override;
  bool ShowsColours() const override { return depth_ != ColorDepth::Monochrome; }

  // Leaves full-screen mode and gives the terminal back as it was. With
  // printScreenAsText the last screen shown is then printed as plain lines, so that it
  // stays readable after the program has ended. Calls after the first do nothing, and
  // so does Present afterwards.
  void Shutdown(bool printScreenAsText);

 private:
  void SetUpColours();
  std::string UndoBytes() const;
  void SetInputModes();
  bool FollowJobControl();
  bool Fits() const;
  void Draw();
  void PaintBeyondScreen();
  void PutCell(int row, int col, const Cell& cell);
  void PlaceCursor();
  void SetCursorVisible(bool visible);
  void ShowSizeMessage();
  bool Refit();
  std::optional<RawKey> ReadRaw(int timeoutMs);
  std::optional<Event> ReadEvent(int timeoutMs);
  std::optional<Event> Decode(const RawKey& raw);
  std::optional<Event> MouseClick();

  ::screen* curses_ = nullptr;
  bool active_ = false;
  bool utf8_ = false;
  bool mouse_ = false;
  ColorDepth depth_ = ColorDepth::Monochrome;
  PairZero pairZero_ = PairZero::WhiteOnBlack;
  std::array<bool, 256> oneCellWide_{};  // the Unicode glyph takes one cell here
  Screen shown_;
  CursorState cursor_;
  bool presented_ = false;
  bool tooSmall_ = false;
  int cursorVisible_ = -1;  // as last set with curs_set; -1 not yet
  std::optional<RawKey> unread_;
};

}  // namespace velmora::ui
