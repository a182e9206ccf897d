#include "session/main_screen.h"

#include <gtest/gtest.h>

#include "print/printer.h"
#include "ui/kit.h"
#include "ui/terminal/scripted_terminal.h"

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

// Under current law the bottom row names the rules; under 1994 it stays blank, and only
// current law has the Start-age Grid in the Results menu.
TEST(MainScreenTest, BottomRowNamesTheRulesOfCurrentLaw) {
  const struct {
    RuleSet rules;
    const char* bottom;
    int16_t gridState;
  } cases[] = {
      {RuleSet::k1994, "", ui::kItemAbsent},
      {RuleSet::k2026, "Rules of 2026", ui::kItemEnabled},
      {RuleSet::k2027, "Rules of 2027", ui::kItemEnabled},
  };
  for (const auto& c : cases) {
    ui::ScriptedTerminal term;
    ui::Kit kit{term};
    NoPrinter printer;
    Session s{kit, printer};
    UseRuleSet(s.plan, c.rules);
    kit.InitMenus();
    RedrawMainScreen(s);
    kit.Present();
    const std::string bottom = std::string(c.bottom);
    EXPECT_EQ(term.Text(25), "   " + bottom + std::string(77 - bottom.size(), ' '));
    EXPECT_EQ(term.Back(25, 4), 0);
    EXPECT_EQ(kit.MenuItemState(3, 3), c.gridState);
  }
}

}  // namespace
}  // namespace velmora
