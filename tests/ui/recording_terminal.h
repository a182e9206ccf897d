#pragma once
// A scripted terminal that keeps the screen shown at each wait for an event, so a test
// can look at a screen that a later step has already replaced.

#include <vector>

#include "ui/terminal/scripted_terminal.h"

namespace velmora {

class RecordingTerminal : public ui::ScriptedTerminal {
 public:
  ui::Event NextEvent() override {
    frames.push_back(shown());
    return ScriptedTerminal::NextEvent();
  }
  std::vector<ui::Screen> frames;
};

}  // namespace velmora
