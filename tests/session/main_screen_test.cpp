#include "session/main_screen.h"

#include <gtest/gtest.h>

#include "print/printer.h"
#include "ui/kit.h"
#include "ui/scripted_terminal.h"

namespace velmora {
namespace {

class NoPrinter : public Printer {
 public:
  void PrintLine(std::string_view) override {}
  void EndReport() override {}
};

// The main screen that every screen returns to, in either display mode: the dots' colour
// and the mark in the Data Input menu follow the mode chosen on the title box.
TEST(MainScreenTest, RedrawShowsTheMenuBarOverDotsInTheChosenMode) {
  struct Case {
    int16_t colorMode;
    int background;
    int16_t ageDataState, socSecState;
  } cases[] = {
      {-1, 1, ui::kItemMarked, ui::kItemEnabled},
      {0, 0, ui::kItemEnabled, ui::kItemMarked},
  };
  for (const Case& c : cases) {
    ui::ScriptedTerminal term;
    ui::Kit kit{term};
    NoPrinter printer;
    Session s{kit, printer};
    s.colorMode = c.colorMode;
    kit.InitMenus();
    RedrawMainScreen(s);
    kit.Present();
    EXPECT_TRUE(term.Shows(1, 1, "  Files  Data Input  Results  Instructions  Help!"));
    EXPECT_EQ(term.Glyph(2, 2), 250);
    EXPECT_EQ(term.Glyph(24, 78), 250);
    EXPECT_EQ(term.Glyph(2, 4), ' ');
    EXPECT_EQ(term.Back(2, 2), c.background);
    EXPECT_EQ(term.Fore(2, 2), 15);
    EXPECT_TRUE(term.Shows(
        23, 4, "Select an item by using a mouse, arrows keys or press a highlighted letter"));
    EXPECT_EQ(kit.MenuItemState(2, 1), c.ageDataState);
    EXPECT_EQ(kit.MenuItemState(2, 2), c.socSecState);
  }
}

}  // namespace
}  // namespace velmora
