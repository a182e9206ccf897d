#include "shell/startup.h"

#include "cli/plan_file.h"
#include "session/main_screen.h"
#include "shell/error_trap.h"
#include "shell_fixture.h"

namespace velmora {
namespace {

using ui::Key;

class StartupTest : public ShellTest {
 protected:
  // Runs the program until the script ends; true when it ended the program itself.
  bool Run() {
    try {
      RunVelmora(s);
    } catch (const ui::ScriptExhausted&) {
      return false;
    } catch (const ProgramExit&) {
      return true;
    }
    return false;
  }
  void ExpectMainScreen(int background) {
    // Dots on every even row from 2 to 24, every fourth column from 2.
    for (int row = 2; row <= 24; row += 2) {
      if (row == 23) continue;
      for (int col = 2; col <= 78; col += 4) {
        ASSERT_EQ(term.Glyph(row, col), 250) << row << "," << col;
        ASSERT_EQ(term.Back(row, col), background);
        ASSERT_EQ(term.Fore(row, col), 15);
      }
    }
    EXPECT_EQ(term.Glyph(3, 2), ' ');
    EXPECT_EQ(term.Glyph(2, 3), ' ');
    EXPECT_TRUE(term.Shows(
        23, 4, "Select an item by using a mouse, arrows keys or press a highlighted letter"));
    EXPECT_TRUE(term.Shows(1, 1, "  Files  Data Input  Results  Instructions  Help!"));
  }
};

TEST_F(StartupTest, TitleBoxOnAClearedScreen) {
  Run();
  EXPECT_TRUE(term.Shows(13, 37, "VELMORA"));
  EXPECT_TRUE(term.Find("Use Tab key to highlight selection, then press Enter."));
  EXPECT_TRUE(term.Find("< Color >"));
  EXPECT_TRUE(term.Find("< Monochrome >"));
  EXPECT_TRUE(term.Find("< Exit >"));
  EXPECT_EQ(term.Attr(2, 2), 0x07);  // light grey on black around the box
  EXPECT_EQ(term.Glyph(2, 2), ' ');
}

TEST_F(StartupTest, TitleBoxChoices) {
  struct Case {
    std::vector<Key> keys;
    int16_t colorMode;
    int background;
  } cases[] = {
      {{Key::Enter}, -1, 1},
      {{Key::Tab, Key::Enter}, 0, 0},
      {{Key::Esc}, 0, 0},
  };
  for (const Case& c : cases) {
    ui::ScriptedTerminal t;
    ui::Kit k{t};
    Session session{k, printer};
    for (Key key : c.keys) t.Press(key);
    try {
      RunVelmora(session);
    } catch (const ui::ScriptExhausted&) {
    }
    EXPECT_EQ(session.colorMode, c.colorMode);
    EXPECT_EQ(ui::AttributeBack(k.screen().At(4, 6).attr), c.background);
    EXPECT_EQ(k.screen().At(4, 6).ch, 250);
    EXPECT_EQ(session.plan.inputs.currentAge, 62);
    EXPECT_EQ(session.plan.inputs.currentYear, 1994);
  }
}

TEST_F(StartupTest, StartPlanTakesThePlaceOfTheDefaults) {
  Plan start = StartUpPlan();
  start.inputs.currentAge = 64;
  start.inputs.spouseAge = 60;
  start.inputs.ageDifference = 4;
  start.tables.earnedIncome[64] = 25000;
  term.Press(Key::Tab).Press(Key::Enter);
  try {
    RunVelmora(s, start);
  } catch (const ui::ScriptExhausted&) {
  }
  EXPECT_EQ(s.plan.inputs.currentAge, 64);
  EXPECT_EQ(s.plan.inputs.ageDifference, 4);
  EXPECT_EQ(s.plan.inputs.retirementAge, 65);
  EXPECT_EQ(s.plan.inputs.currentYear, 1994);
  EXPECT_EQ(s.plan.tables.earnedIncome[64], 25000);
  ExpectMainScreen(0);
}

// The title box names the rules of a current-law start plan and their year on its first
// line, centred like the plain title, and keeps everything else; a 1994 start plan shows
// the plain title.
TEST_F(StartupTest, TitleBoxNamesTheRulesOfCurrentLaw) {
  const struct {
    RuleSet rules;
    int col;
    const char* title;
  } cases[] = {{RuleSet::k2026, 6 + (69 - 23) / 2, "VELMORA - rules of 2026"},
               {RuleSet::k2027, 6 + (69 - 23) / 2, "VELMORA - rules of 2027"},
               {RuleSet::k1994, 37, "VELMORA"}};
  for (const auto& c : cases) {
    ui::ScriptedTerminal t;
    ui::Kit k{t};
    Session session{k, printer};
    Plan start = StartUpPlan();
    UseRuleSet(start, c.rules);
    try {
      RunVelmora(session, start);
    } catch (const ui::ScriptExhausted&) {
    }
    EXPECT_TRUE(t.Shows(13, c.col, c.title)) << c.title;
    EXPECT_EQ(t.Find("rules of"), c.rules != RuleSet::k1994) << c.title;
    EXPECT_TRUE(t.Shows(15, 14, "Use Tab key to highlight selection, then press Enter."));
    EXPECT_TRUE(t.Find("< Color >"));
    EXPECT_TRUE(t.Find("< Exit >"));
  }
}

TEST_F(StartupTest, MonochromeMainScreen) {
  term.Press(Key::Tab).Press(Key::Enter);
  Run();
  ExpectMainScreen(0);
  // Monochrome menu colours: bright white hot keys, light grey on black cursor.
  EXPECT_EQ(term.Attr(1, 3), ui::MakeAttribute(15, 0));
  EXPECT_EQ(term.Attr(1, 4), ui::MakeAttribute(7, 0));
  EXPECT_EQ(term.Attr(1, 10), ui::MakeAttribute(15, 7));
  EXPECT_EQ(term.Attr(1, 11), ui::MakeAttribute(0, 7));
}

TEST_F(StartupTest, ColourMainScreen) {
  term.Press(Key::Enter);
  Run();
  ExpectMainScreen(1);
  EXPECT_EQ(term.Attr(1, 3), ui::MakeAttribute(12, 0));
  EXPECT_EQ(term.Attr(1, 4), ui::MakeAttribute(15, 0));
  EXPECT_EQ(term.Attr(1, 10), ui::MakeAttribute(4, 7));
}

TEST_F(StartupTest, TheMarkTellsTheModeAfterEveryRedraw) {
  for (int16_t mode : {-1, 0}) {
    s.colorMode = mode;
    kit.SetMenuItemState(2, 1, ui::kItemEnabled);
    RedrawMainScreen(s);
    EXPECT_EQ(kit.MenuItemState(2, 1), mode ? ui::kItemMarked : ui::kItemEnabled);
    EXPECT_EQ(kit.MenuItemState(2, 2), mode ? ui::kItemEnabled : ui::kItemMarked);
    term.Type("d").Press(Key::Esc);
    try {
      RunMainLoopOnce(s);
    } catch (const ui::ScriptExhausted&) {
    }
    const int markRow = mode ? 3 : 4;
    EXPECT_EQ(term.Glyph(markRow, 10), 251);
    EXPECT_EQ(term.Glyph(mode ? 4 : 3, 10), ' ');
  }
}

TEST_F(StartupTest, EveryPullDownOpensByItsHotKey) {
  const std::pair<char, std::vector<std::string>> menus[] = {
      {'f', {"eXit"}},
      {'d', {"Age Data", "Soc Sec Base", "Interest Rates", "Tax Information"}},
      {'r', {"Show on Screen", "Print"}},
      {'i',
       {"General", "Age Data", "Soc Sec Base Pmts", "Interest Rate", "Earned Income",
        "Tax Information", "Logic / Equations"}},
      {'h', {"On-line Help"}},
  };
  term.Press(Key::Tab).Press(Key::Enter);
  Run();
  RedrawMainScreen(s);
  for (const auto& [key, items] : menus) {
    term.Type(std::string(1, key)).Press(Key::Esc);
    RunMainLoopOnce(s);
    for (size_t i = 0; i < items.size(); ++i) {
      int row = 0;
      ASSERT_TRUE(term.Find(items[i], &row)) << items[i];
      EXPECT_GE(row, 3);
    }
  }
}

TEST_F(StartupTest, EscOnTheMenuBarDispatchesNothingAndHighlightsTheFirstTitleAgain) {
  term.Press(Key::Enter).Press(Key::Right).Press(Key::Esc).Press(Key::Right);
  Run();
  // After Esc the next interaction starts on "Files" again; Right moved it to "Data Input".
  EXPECT_EQ(term.Attr(1, 10), ui::MakeAttribute(12, 0));
  EXPECT_EQ(term.Attr(1, 4), ui::MakeAttribute(0, 7));
  EXPECT_EQ(kit.PollMenu(2), 0);
}

TEST_F(StartupTest, AnUnlistedChoiceDoesNothing) {
  term.Press(Key::Tab).Press(Key::Enter);
  Run();
  RedrawMainScreen(s);
  const ui::Screen before = kit.screen();
  kit.SetMenuItem(5, 2, ui::kItemEnabled, "Unlisted", 1);
  term.Type("hu");
  RunMainLoopOnce(s);
  EXPECT_EQ(kit.PollMenu(2), 0);
  EXPECT_EQ(kit.screen(), before);
}

TEST_F(StartupTest, ExitToDosShowsTheGoodbyeScreen) {
  term.Press(Key::Tab).Press(Key::Enter).Type("fx").Press(Key::Enter);
  EXPECT_TRUE(Run());
  for (int row : {1, 5, 24}) EXPECT_EQ(kit.screen().Text(row), std::string(80, ' '));
  EXPECT_EQ(kit.screen().Text(10, 14, 31), "Thank you for using the Velmora");
  EXPECT_EQ(kit.screen().Text(20, 5, 14), "Exiting to DOS");
  EXPECT_EQ(kit.screen().At(10, 14).attr, ui::MakeAttribute(0, 7));
  EXPECT_EQ(kit.screen().At(1, 1).attr, ui::MakeAttribute(0, 7));
  EXPECT_EQ(term.pausedMs(), 1000);
  EXPECT_EQ(term.Text(10, 14, 31), "Thank you for using the Velmora");
}

TEST_F(StartupTest, ExitScreenText) {
  term.Press(Key::Tab).Press(Key::Enter).Type("fx");
  Run();
  EXPECT_TRUE(term.Shows(4, 5, std::string(19, ' ') + "VELMORA"));
  // The long line wraps at a blank over two rows.
  EXPECT_EQ(term.Text(6, 5, 71) + " " + term.Text(7, 5, 42),
            "Updated versions are issued in November of each year when the next year "
            "Social Security and tax data is available.");
  EXPECT_TRUE(term.Shows(9, 5, std::string(16, ' ') + "Press Tab to Select and then press Enter"));
  EXPECT_TRUE(term.Find("< Exit to DOS >"));
  EXPECT_TRUE(term.Find("< Return to Main Menu >"));
}

TEST_F(StartupTest, ExitScreenReturnRedrawsAndEscJustReturns) {
  term.Press(Key::Tab).Press(Key::Enter);
  Run();
  RedrawMainScreen(s);
  const ui::Screen main = kit.screen();
  // Return to Main Menu: the main screen is drawn anew.
  term.Type("fx").Press(Key::Tab).Press(Key::Enter);
  RunMainLoopOnce(s);
  EXPECT_EQ(kit.screen(), main);
  // Esc: the box gives back what it covered, nothing is redrawn.
  kit.LocateCursor(12, 30);
  kit.PrintText("left over", false);
  const ui::Screen marked = kit.screen();
  term.Type("fx").Press(Key::Esc);
  RunMainLoopOnce(s);
  EXPECT_EQ(kit.screen(), marked);
}

TEST_F(StartupTest, ExitOnTheTitleBoxThenReturnGoesOnWithTheDefaults) {
  term.Press(Key::Tab).Press(Key::Tab).Press(Key::Enter).Press(Key::Tab).Press(Key::Enter);
  EXPECT_FALSE(Run());
  EXPECT_EQ(s.plan.inputs.lifeExpectancy, 85);
  EXPECT_EQ(s.plan.inputs.monthlyBenefit, 1000);
  EXPECT_TRUE(term.Find("Select an item by using a mouse"));
}

// Under current law the exit screen speaks of the year of its rules, not of DOS or of
// the November updates, from the title box as from the Files menu.
TEST_F(StartupTest, CurrentLawExitScreenNamesItsRulesAndLeavesVelmora) {
  for (RuleSet rules : {RuleSet::k2026, RuleSet::k2027}) {
    Plan plan = StartUpPlan();
    UseRuleSet(plan, rules);
    const std::string year = rules == RuleSet::k2026 ? "2026" : "2027";
    term.Press(Key::Tab).Press(Key::Tab).Press(Key::Enter);
    try {
      RunVelmora(s, plan);
    } catch (const ui::ScriptExhausted&) {
    }
    EXPECT_EQ(term.Text(6, 5, 71) + " " + term.Text(7, 5, 52),
              "The figures follow the Social Security rules and the federal income tax "
              "of " +
                  year + ". Other years' rules are chosen with --rules.");
    EXPECT_TRUE(term.Find("< Exit Velmora >"));
    EXPECT_FALSE(term.Find("DOS"));
    EXPECT_FALSE(term.Find("November"));
    // The box starts on "Return to Main Menu": Tab goes on to "Exit Velmora".
    term.Press(Key::Tab).Press(Key::Tab).Press(Key::Enter).Press(Key::Tab).Press(Key::Enter);
    EXPECT_THROW(RunVelmora(s, plan), ProgramExit);
    EXPECT_EQ(kit.screen().Text(20, 5, 15), "Exiting Velmora");
  }
}

}  // namespace
}  // namespace velmora
