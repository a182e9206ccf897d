// How each input screen ends: Enter where it starts, Esc, a choice on the menu bar.
#include "entry/age_data_screen.h"
#include "entry/benefit_base_screen.h"
#include "entry/income_tax_screen.h"
#include "entry/interest_rates_screen.h"
#include "entry_fixture.h"
#include "session/main_screen.h"

namespace velmora {
namespace {

using ui::Key;

// Runs four input screens through the same set of endings and checks what each returns and leaves
// behind. A ScreenCase names the screen procedure, its window and the two points where the screens
// differ. Each test queues its keys or menu choice first and then calls Run, because the screen
// takes that input while it runs.
struct ScreenCase {
  const char* name;
  void (*screen)(Session&);
  int16_t window;
  bool escLeaves;
  bool menuBarUsable;  // the table's window is modal
};

class LeavingTest : public EntryScreenTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The coloured text gives the screen underneath a content of its own, so a window that blanked
  // its area instead of restoring it would fail the comparison.
  LeavingTest() {
    kit.SetColor(15, 1);
    kit.ClearScreen();
    kit.PrintText("under the screen", false);
  }
};

TEST_P(LeavingTest, EnterWhereTheScreenStartsClosesItAndGivesBackTheScreenUnder) {
  const ui::Screen before = kit.screen();
  term.Press(Key::Enter);
  EXPECT_TRUE(Run(GetParam().screen));
  EXPECT_EQ(kit.screen(), before);
  EXPECT_FALSE(kit.IsWindowOpen(GetParam().window));
  EXPECT_EQ(kit.mouseHideCount(), 0);
}

TEST_P(LeavingTest, Esc) {
  term.Press(Key::Esc);
  EXPECT_EQ(Run(GetParam().screen), GetParam().escLeaves);
}

TEST_P(LeavingTest, MenuChoiceClosesTheScreenAndStaysPendingForTheShell) {
  DefineMenus(s);
  ChooseOnMenuBar();
  if (GetParam().menuBarUsable) {
    EXPECT_TRUE(Run(GetParam().screen));
    EXPECT_FALSE(kit.IsWindowOpen(GetParam().window));
    // The -1 marks a pending choice; without one the two values polled next would describe
    // nothing, so the test stops here.
    ASSERT_EQ(kit.PollMenu(2), -1);
    EXPECT_EQ(kit.PollMenu(0), 1);
    EXPECT_EQ(kit.PollMenu(1), 1);
  } else {
    // The menu bar stays shut; the Enter then leaves from the return line.
    EXPECT_TRUE(Run(GetParam().screen));
    EXPECT_EQ(kit.PollMenu(2), 0);
  }
}

TEST_P(LeavingTest, AChoiceLeftPendingEndsTheScreenAtOnce) {
  DefineMenus(s);
  ChooseOnMenuBar();
  // Takes the choice before the screen runs, so no input is left and the screen must return on the
  // pending choice alone, without using it up.
  kit.ProcessMenuEvent();
  ASSERT_EQ(kit.PollMenu(2), -1);
  EXPECT_TRUE(Run(GetParam().screen));
  EXPECT_EQ(kit.PollMenu(2), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LeavingTest,
    ::testing::Values(ScreenCase{"AgeData", AgeDataScreen, 1, true, true},
                      ScreenCase{"BenefitBase", BenefitBaseScreen, 3, false, true},
                      ScreenCase{"InterestRates", InterestRatesScreen, 6, true, true},
                      ScreenCase{"IncomeTax", IncomeTaxScreen, 1, true, false}),
    CaseName<ScreenCase>);

}  // namespace
}  // namespace velmora
