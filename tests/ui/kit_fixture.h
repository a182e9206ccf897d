#pragma once
// A kit on a scripted terminal, for tests that read the cells a user would see.

#include <gtest/gtest.h>

#include "ui/kit.h"
#include "ui/terminal/scripted_terminal.h"

namespace velmora::ui {

class KitTest : public ::testing::Test {
 protected:
  ScriptedTerminal term;
  Kit kit{term};

  // The screen as the kit holds it now (the terminal shows it at the next wait).
  std::string Row(int row, int col = 1, int length = kScreenCols) {
    return kit.screen().Text(row, col, length);
  }
  uint8_t AttrAt(int row, int col) { return kit.screen().At(row, col).attr; }
  uint8_t GlyphAt(int row, int col) { return kit.screen().At(row, col).ch; }
};

}  // namespace velmora::ui
