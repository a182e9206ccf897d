#pragma once
// The kit's view of a terminal: it shows the whole virtual screen and hands back the
// next event, blocking until there is one.

#include <optional>

#include "ui/terminal/event.h"
#include "ui/terminal/screen.h"

namespace velmora::ui {

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the screen; a terminal sends only what changed since the last call.
  virtual void Present(const Screen& screen, const CursorState& cursor) = 0;
  // Blocks until the next key, mouse click or resize. A terminal too small for the
  // screen deals with that itself and reports the resize once the screen fits again.
  virtual Event NextEvent() = 0;
  // The next event if one is there already, without waiting.
  virtual std::optional<Event> PollEvent() { return std::nullopt; }
  // The exit screen's pause; uses no CPU.
  virtual void Pause(int milliseconds) = 0;
  // Draws the whole screen afresh, for when something else has written over it.
  virtual void Repaint() {}
  // Whether the terminal shows the screen's colours, rather than only bold and reverse
  // video (NO_COLOR, or a terminal without colours).
  virtual bool ShowsColours() const { return true; }
};

}  // namespace velmora::ui
