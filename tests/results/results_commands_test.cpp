/*
 * Drives the two Results commands from menu keys to their output, with the calculation run in
 * between. Keys are queued on the scripted terminal first, then one pass of the main loop consumes
 * them. Screen tests search the frames recorded at each wait for a key, while print tests read the
 * lines the fake printer collected. The main screen saved in SetUp is what the commands must leave
 * behind.
 */
#include "results/results_fixture.h"
#include "shell/startup.h"

namespace velmora {
namespace {

using ui::Key;

// The two Results commands chosen on the menu bar, with the calculation behind them.
class ResultsCommandsTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    RedrawMainScreen(s);
    mainScreen = kit.screen();
  }
  ui::Screen mainScreen;
  PlanInputs& in = s.plan.inputs;
};

TEST_F(ResultsCommandsTest, ShowOnScreenWithTheDefaults) {
  // The table shows 16 ages at a time, in rows 7 to 22. With 24 ages it can scroll by 8, from 62
  // to 70 at the top, so the last two of the ten Down keys change nothing.
  ShowOnScreen(10);
  const ui::Screen& summary = Summary();
  const char* const self[] = {" 62 ", " 65 ", " 85 ", " 1000 ", " 3 ", " 3 ", " 3 ", " 0 ", " 0 "};
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(ShowsAt(summary, 7 + i, 60, self[i])) << self[i];
  EXPECT_TRUE(ShowsAt(summary, 7, 67, "NA       "));
  EXPECT_EQ(summary.Text(17, 5, 71), std::string(71, ' '));

  const ui::Screen& table = Table();
  EXPECT_TRUE(ShowsAt(table, 7, 2, " 62"));
  // Starts at column 1 to take in the window's border; the other checks start at column 2, where
  // the age stands.
  EXPECT_TRUE(ShowsAt(
      table, 10, 1, "\xba 65 0      0       12000  0     12000    12000  0     12000  0       0 "));
  EXPECT_TRUE(ShowsAt(term.frames.back(), 7, 2, " 70"));
  EXPECT_TRUE(ShowsAt(term.frames.back(), 22, 2, " 85"));
  EXPECT_EQ(kit.screen(), mainScreen);
  EXPECT_FALSE(kit.IsWindowOpen(2) || kit.IsWindowOpen(4) || kit.IsWindowOpen(6));
}

TEST_F(ResultsCommandsTest, EarlyStartAtSixtyTwoBreaksEvenAtSeventyNine) {
  in.retirementAge = 62;
  ShowOnScreen(15);
  const ui::Screen& summary = Summary();
  EXPECT_TRUE(ShowsAt(summary, 17, 8, "Your optional case is better until your age 79 ."));
  EXPECT_TRUE(ShowsAt(summary, 14, 60, "-200 "));
  const ui::Screen& table = Table();
  // The reduction of 200 leaves 800 a month, or 9600 a year. With 3 % interest the first row's
  // last column is 9600 + 288 = 9888.
  EXPECT_TRUE(ShowsAt(table, 7, 42, " 9600"));
  EXPECT_TRUE(ShowsAt(table, 7, 70, " 9888"));
  // The last column turns negative in the row of 79.
  const ui::Screen& end = term.frames.back();
  EXPECT_TRUE(ShowsAt(end, 7, 2, " 70"));
  EXPECT_TRUE(ShowsAt(end, 15, 2, " 78"));
  EXPECT_TRUE(ShowsAt(end, 15, 70, " 1464"));
  // From 78 to 79 the figure falls by 2616: 2400 less benefit, and 216 as 3 % of the plain total
  // of differences, which is 3 * 9600 - 15 * 2400 = -7200 by then.
  EXPECT_TRUE(ShowsAt(end, 16, 70, "-1152 "));
}

TEST_F(ResultsCommandsTest, EarlyStartThatStaysAheadEndsAfterDeath) {
  in.retirementAge = 62;
  // The table ends at 70, well before the last column would turn negative at 79.
  in.lifeExpectancy = 70;
  ShowOnScreen();
  EXPECT_TRUE(ShowsAt(Summary(), 17, 8, "Your optional case is better until after you die."));
}

TEST_F(ResultsCommandsTest, MarriedEarlyStartShowsTheSpouseAndItsBreakeven) {
  in.retirementAge = 62;
  in.spouseAge = 60;
  in.ageDifference = 2;
  in.spouseRetirementAge = 62;
  in.spouseLifeExpectancy = 90;
  ShowOnScreen(40);
  const ui::Screen& summary = Summary();
  EXPECT_TRUE(ShowsAt(summary, 7, 67, " 60 "));
  EXPECT_TRUE(ShowsAt(summary, 10, 67, " 500 "));
  EXPECT_TRUE(ShowsAt(summary, 17, 8, "Your optional case is better until your age 78 ."));
  // The rows run to the later death: the spouse's 90 plus the age difference of 2 is the worker's
  // age 92.
  EXPECT_TRUE(ShowsAt(term.frames.back(), 22, 2, " 92"));
}

TEST_F(ResultsCommandsTest, EachCommandCalculatesAnew) {
  ShowOnScreen();
  EXPECT_EQ(Summary().Text(17, 5, 71), std::string(71, ' '));
  // Summary returns the first matching frame, so without this it would find the one from the first
  // command.
  term.frames.clear();
  in.retirementAge = 62;
  ShowOnScreen();
  EXPECT_TRUE(ShowsAt(Summary(), 17, 8, "Your optional case is better until your age 79 ."));
}

TEST_F(ResultsCommandsTest, PrintWithTheDefaults) {
  term.Type("rp").Press(Key::Enter);
  RunMainLoopOnce(s);
  const std::vector<std::string>& lines = printer.lines;
  ASSERT_EQ(lines.size(), 21u + 24 + 5);
  EXPECT_EQ(printer.reportsEnded, 1);
  EXPECT_EQ(lines[21], " 62 0      0       0      0     0        0      0     0      0       0");
  // Index 21 is age 62, so an age stands at 21 + (age - 62): 65 at 24 and 85 at 44.
  EXPECT_EQ(lines[24], " 65 0      0       12000  0     12000    12000  0     12000  0       0");
  EXPECT_EQ(lines[44], " 85 0      0       12000  0     12000    12000  0     12000  0       0");
  EXPECT_EQ(kit.screen(), mainScreen);
}

TEST_F(ResultsCommandsTest, PrintOfTheWorkedExample) {
  in.retirementAge = 62;
  term.Type("rp").Press(Key::Enter);
  RunMainLoopOnce(s);
  ASSERT_EQ(printer.lines.size(), 50u);
  EXPECT_EQ(printer.lines[14].substr(49), "-200  0 ");
  EXPECT_EQ(printer.lines[21],
            " 62 0      0       0      0     0        9600   0     9600   9600    9888");
  EXPECT_EQ(printer.lines[38],
            " 79 0      0       12000  0     12000    9600   0     9600  -2400   -1152");
}

TEST_F(ResultsCommandsTest, GivingUpAtAPrinterMessageReturnsToTheMainMenu) {
  printer.Fail(30, PrinterCondition::kNotAvailable);
  term.Type("rp").Press(Key::Enter).Press(Key::Esc);
  RunMainLoopOnce(s);
  EXPECT_EQ(printer.lines.size(), 30u);
  EXPECT_EQ(kit.screen(), mainScreen);
}

// Inflation near -100 % makes later figures infinite: both commands show the message
// instead of any figure, print nothing, and leave the inputs and the main screen as
// they were.
TEST_F(ResultsCommandsTest, FiguresBeyondAFloatAreReportedInsteadOfShownOrPrinted) {
  in.inflationRate = -99.9999f;
  in.lifeExpectancy = 99;
  // Copied because the commands work on the session's own inputs, to which in refers.
  const PlanInputs before = in;
  for (const char* keys : {"rs", "rp"}) {
    // Drops the frames of the previous command, so that the message found below belongs to this
    // one.
    term.frames.clear();
    term.Type(keys).Press(Key::Enter);
    RunMainLoopOnce(s);
    const ui::Screen& box = FirstFrameWith("These inputs give figures too large to compute.");
    for (int row = 1; row <= ui::kScreenRows; ++row) {
      EXPECT_EQ(box.Text(row).find("Inf"), std::string::npos) << box.Text(row);
      EXPECT_EQ(box.Text(row).find("NaN"), std::string::npos) << box.Text(row);
    }
    EXPECT_TRUE(kit.screen() == mainScreen) << keys;
    EXPECT_EQ(in.inflationRate, before.inflationRate);
    EXPECT_EQ(in.lifeExpectancy, before.lifeExpectancy);
    EXPECT_EQ(in.colaRate, before.colaRate);
  }
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_EQ(printer.reportsEnded, 0);
}

}  // namespace
}  // namespace velmora
