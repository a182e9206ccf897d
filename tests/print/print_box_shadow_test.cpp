// The printer question's box ends on row 22, so that its shadow falls on row 23, the row
// of the main screen's status line.

#include "print/print_report.h"
#include "results/results_fixture.h"

namespace velmora {
namespace {

using ui::Key;

constexpr uint8_t kShadow = 0x08;
constexpr int kStatusRow = 23;
constexpr std::string_view kStatusLine =
    "Select an item by using a mouse, arrows keys or press a highlighted letter";

class PrintBoxShadowTest : public ResultsTest {
 protected:
  void Start(RuleSet rules) {
    UseRuleSet(s.plan, rules);
    RedrawMainScreen(s);
    mainScreen = kit.screen();
    term.frames.clear();
  }
  ui::Screen mainScreen;
};

// Under current law the shadow falls on a blank row, whichever button the user presses;
// the status line is back afterwards.
TEST_F(PrintBoxShadowTest, CurrentLawShadowShowsNoStatusLine) {
  for (const bool turnsBack : {true, false}) {
    Start(RuleSet::k2026);
    if (turnsBack) term.Press(Key::Tab);
    term.Press(Key::Enter);
    if (!turnsBack) term.Press(Key::Enter);  // the box that says where the report went
    PrintReport(s);
    const ui::Screen& box = term.frames.front();
    for (int col = 6; col <= 78; ++col) {
      EXPECT_EQ(box.At(kStatusRow, col).attr, kShadow) << col;
      EXPECT_EQ(box.At(kStatusRow, col).ch, ' ') << col;
    }
    EXPECT_EQ(kit.screen().Text(kStatusRow, 4, 74), kStatusLine) << turnsBack;
    EXPECT_EQ(kit.screen(), mainScreen) << turnsBack;
  }
}

// The 1994 box shows the status line darkened in its shadow, as the 1994 program did.
TEST_F(PrintBoxShadowTest, The1994ShadowKeepsTheStatusLine) {
  Start(RuleSet::k1994);
  term.Press(Key::Tab).Press(Key::Enter);
  PrintReport(s);
  const ui::Screen& box = term.frames.front();
  EXPECT_EQ(box.Text(kStatusRow, 6, 72), kStatusLine.substr(2));
  EXPECT_EQ(box.At(kStatusRow, 6).attr, kShadow);
}

}  // namespace
}  // namespace velmora
