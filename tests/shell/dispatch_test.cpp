#include "session/main_screen.h"
#include "shell/startup.h"
#include "shell_fixture.h"

namespace velmora {
namespace {

class DispatchTest : public ShellTest {
 protected:
  void SetUp() override {
    kit.InitMenus();
    SetDefaultInputs(s.plan);
    UseRuleSet(s.plan, RuleSet::k1994);
    RedrawMainScreen(s);
  }
  // Chooses a menu item by its hot keys; the page stays open on its first box.
  void Open(const char* keys) {
    term.Type(keys);
    RunToTheEndOfTheKeys();
  }
  void RunToTheEndOfTheKeys() {
    try {
      RunMainLoopOnce(s);
    } catch (const ui::ScriptExhausted&) {
    }
  }
  void Close() {
    kit.CloseWindow(0);
    RedrawMainScreen(s);
  }
};

TEST_F(DispatchTest, InstructionAndHelpItemsOpenTheirPages) {
  const std::pair<const char*, const char*> pages[] = {
      {"ig", "GENERAL INSTRUCTIONS"},
      {"ia", "Age Data Input Requirements"},
      {"is", "SOCIAL SECURITY MONTHLY BENEFITS"},
      {"ii", "INTEREST"},
      {"ie", "INFO - EARNED INCOME"},
      {"it", "TAXES YOU PAY ON SOCIAL SECURITY INCOME"},
      {"il", "INFO - LOGIC / EQUATIONS"},
      {"hh", "HELP!"},
  };
  for (const auto& [keys, title] : pages) {
    Open(keys);
    EXPECT_TRUE(term.Find(title)) << keys;
    EXPECT_TRUE(term.Find("< Press ENTER to continue. >")) << keys;
    Close();
  }
}

// The pages follow the rules of the session's plan, with the figures of its year.
TEST_F(DispatchTest, InstructionPagesFollowThePlansRules) {
  const struct {
    RuleSet rules;
    const char* keys;
    const char* text;
  } pages[] = {
      {RuleSet::k2026, "ig", "which is 67"},
      {RuleSet::k2026, "ie", "$24,480 a year"},
      {RuleSet::k2026, "il", "seven brackets of 2026"},
      {RuleSet::k2027, "ie", "$25,560 a year"},
      {RuleSet::k2027, "il", "seven brackets of 2027"},
  };
  for (const auto& page : pages) {
    UseRuleSet(s.plan, page.rules);
    Open(page.keys);
    EXPECT_TRUE(term.Find(page.text)) << page.keys;
    Close();
  }
}

// The benefit from an earnings record is worked out again as each data input screen
// closes, so that what the screen changed counts everywhere after it; a page changes
// nothing and redoes nothing.
TEST_F(DispatchTest, DataInputScreensRedoTheBenefitFromTheRecordAsTheyClose) {
  UseRuleSet(s.plan, RuleSet::k2026);
  RedrawMainScreen(s);
  int redone = 0;
  s.redoRecordBenefits = [&redone](Plan& plan) {
    ++redone;
    plan.inputs.monthlyBenefit = 3685;
  };
  term.Type("ig").Press(ui::Key::Enter);
  RunToTheEndOfTheKeys();
  EXPECT_EQ(redone, 0);
  Close();
  term.Type("ds").Press(ui::Key::Enter);
  RunToTheEndOfTheKeys();
  EXPECT_EQ(redone, 1);
  EXPECT_EQ(s.plan.inputs.monthlyBenefit, 3685);
}

// The grid of every start age is a Results item of current law only.
TEST_F(DispatchTest, StartAgeGridIsAResultsItemOfCurrentLaw) {
  EXPECT_EQ(kit.MenuItemState(3, 3), ui::kItemAbsent);
  for (RuleSet rules : {RuleSet::k2026}) {
    UseRuleSet(s.plan, rules);
    RedrawMainScreen(s);
    term.Type("r");
    try {
      kit.ProcessMenuEvent();
    } catch (const ui::ScriptExhausted&) {
    }
    EXPECT_TRUE(term.Find("Start-age Grid"));
    kit.CloseWindow(0);
    RedrawMainScreen(s);
    Open("rg");
    EXPECT_TRUE(term.Shows(3, 3, "Velmora decision grid, rules of 2026"));
    EXPECT_TRUE(term.Find(" START-AGE GRID "));
    EXPECT_TRUE(term.Find("Start   First-year   Early reduction   Crossover"));
    Close();
  }
}

// The odds are a Results item of current law only; they need both persons' sex.
TEST_F(DispatchTest, OddsAreAResultsItemOfCurrentLawAndNeedTheSexes) {
  EXPECT_EQ(kit.MenuItemState(3, 4), ui::kItemAbsent);
  UseRuleSet(s.plan, RuleSet::k2027);
  RedrawMainScreen(s);
  EXPECT_NE(kit.MenuItemState(3, 4), ui::kItemAbsent);
  Open("ro");
  EXPECT_TRUE(
      term.Find("Enter your sex (and your spouse's) on the Age Data screen to see the odds."));
  Close();
  s.plan.inputs.sex = Sex::kFemale;
  Open("ro");
  EXPECT_TRUE(term.Find(" ODDS "));
  EXPECT_TRUE(term.Find("Velmora odds, rules of 2027, SSA cohort life table 2025, born "));
  Close();
}

}  // namespace
}  // namespace velmora
