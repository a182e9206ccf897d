#include "results/comparison_table.h"

#include "results/comparison_columns.h"
#include "results/results_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// The age of the top row of a shown table (screen row 7, columns 2 to 4).
int TopAge(const ui::Screen& screen) {
  return std::stoi(screen.Text(7, 2, 3));
}

class ComparisonTableTest : public ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    RedrawMainScreen(s);
    // Each column k holds (k + 1) * 100 + age, the difference columns negated, so
    // every cell tells its column and age.
    for (size_t k = 0; k < kComparisonColumns.size(); ++k) {
      AgeTable& table = s.plan.tables.*kComparisonColumns[k].table;
      const float sign = k >= 8 ? -1.0f : 1.0f;
      for (int age = 0; age < kAgeTableSize; ++age) table[age] = sign * ((k + 1) * 100.0f + age);
    }
  }
  // Runs the table with the keys queued before, then Enter.
  void Show() {
    term.Press(Key::Enter);
    ShowComparisonTable(s);
  }
  // The ages shown at the frame of each wait, top row first.
  std::vector<int> TopAges() const {
    std::vector<int> tops;
    for (const ui::Screen& frame : term.frames) tops.push_back(TopAge(frame));
    return tops;
  }
  PlanInputs& in = s.plan.inputs;
};

TEST_F(ComparisonTableTest, HeadingHintAndTheRowsOfTheDefaults) {
  Show();
  EXPECT_EQ(TableHeading(term.frames.back()),
            (std::vector<std::string>{
                "                  |---- BASE CASE ----|---- OPTION CASE----|--- DIFFERENCE ---",
                "Your   Income      SocSec Income Net     SocSec Income Net   Annual Cumulative",
                "Age Earned Other   w/COLA  Tax  Income   w/COLA  Tax  Income        + Interest",
            }));
  EXPECT_NE(term.Text(2).find(" COMPARISON "), std::string::npos);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(term.Text(7 + r, 2, 3), " " + std::to_string(62 + r));
  // Window column c is screen column c + 1.
  const std::pair<int, const char*> cells[] = {
      {5, " 162    "}, {12, " 262     "}, {20, " 362    "}, {27, " 462  "},   {33, " 562     "},
      {42, " 662   "}, {49, " 762  "},    {55, " 862   "},  {62, "-962    "}, {70, "-1062     "},
  };
  for (const auto& [col, text] : cells) EXPECT_TRUE(term.Shows(7, col, text)) << col;
  EXPECT_TRUE(term.Shows(23, 14, "Use UP/Down keys to scroll data.  Press ENTER to exit."));
  EXPECT_EQ(term.Fore(7, 5), 0);
  EXPECT_EQ(term.Back(7, 5), 7);
}

TEST_F(ComparisonTableTest, ArrowsScrollOneAgeAtATimeAndStopAtBothEnds) {
  term.Press(Key::Down, 10).Press(Key::Up, 10);
  Show();
  const std::vector<int> expected{62, 63, 64, 65, 66, 67, 68, 69, 70, 70, 70,
                                  69, 68, 67, 66, 65, 64, 63, 62, 62, 62};
  EXPECT_EQ(TopAges(), expected);
  const ui::Screen& atEnd = term.frames[9];
  EXPECT_EQ(atEnd.Text(22, 2, 3), " 85");
  EXPECT_EQ(atEnd.Text(22, 5, 4), " 185");
  EXPECT_TRUE(atEnd.Text(23, 14, 54) == "Use UP/Down keys to scroll data.  Press ENTER to exit.");
}

TEST_F(ComparisonTableTest, ShortTableShowsItsRowsOnlyAndDoesNotScroll) {
  in.lifeExpectancy = 70;
  term.Press(Key::Down, 3).Press(Key::Up);
  Show();
  EXPECT_EQ(TopAges(), (std::vector<int>{62, 62, 62, 62, 62}));
  EXPECT_EQ(term.Text(15, 2, 3), " 70");
  for (int row = 16; row <= 22; ++row) EXPECT_EQ(term.Text(row, 2, 78), std::string(78, ' '));
}

TEST_F(ComparisonTableTest, SpouseWhoOutlivesTheWorkerLengthensTheTable) {
  const struct {
    int16_t spouseLifeExpectancy;
    int lastAge;
  } cases[] = {{90, 92}, {84, 86}, {60, 85}};
  for (const auto& c : cases) {
    in.spouseAge = 60;
    in.ageDifference = 2;
    in.spouseRetirementAge = 62;
    in.spouseLifeExpectancy = c.spouseLifeExpectancy;
    term.frames.clear();
    term.Press(Key::Down, 40);
    Show();
    EXPECT_EQ(TopAge(term.frames.front()), 62);
    EXPECT_EQ(TopAge(term.frames.back()), c.lastAge - 15);
    EXPECT_EQ(term.Text(22, 2, 3), " " + std::to_string(c.lastAge));
  }
}

TEST_F(ComparisonTableTest, ValueTooLongForItsRoomIsOverwrittenByTheNextColumn) {
  s.plan.tables.earnedIncome[62] = 1000000;
  s.plan.tables.otherIncome[62] = 0;
  Show();
  // " 1000000" runs from screen column 5 to 12; other income starts in column 12.
  EXPECT_EQ(term.Text(7, 2, 12), " 62 100000 0");
}

TEST_F(ComparisonTableTest, AgesOfOneHundredLoseTheirLastDigitToTheEarnedIncome) {
  in.spouseAge = 40;
  in.ageDifference = 22;
  in.spouseLifeExpectancy = 90;  // the worker's age 112
  s.plan.tables.earnedIncome[100] = 0;
  term.Press(Key::Down, 38);
  Show();
  const ui::Screen& frame = term.frames[38];
  EXPECT_EQ(TopAge(frame), 97);
  EXPECT_EQ(frame.Text(10, 2, 5), " 10 0");
  EXPECT_EQ(frame.Text(22, 2, 3), " 11");
}

TEST_F(ComparisonTableTest, OtherKeysAndClicksRedrawWithoutMoving) {
  term.Press(Key::Down).Press(Key::Tab).Press(Key::PgUp).Press(Key::Home).Press(Key::PgDn);
  term.Click(10, 10).Alt('r').Type("x");
  Show();
  EXPECT_EQ(TopAges(), (std::vector<int>{62, 63, 63, 63, 63, 63, 63, 63, 63}));
  // The inner window is modal: the menu bar did not open.
  EXPECT_EQ(term.Text(7, 2, 3), " 63");
  EXPECT_FALSE(kit.PollMenu(2) == -1);
}

TEST_F(ComparisonTableTest, EnterOrEscLeavesWithBothWindowsClosedAndTheScreenRestored) {
  const ui::Screen main = kit.screen();
  const int hidden = kit.mouseHideCount();
  for (Key key : {Key::Enter, Key::Esc}) {
    term.Press(Key::Down).Press(key);
    ShowComparisonTable(s);
    EXPECT_FALSE(kit.IsWindowOpen(6));
    EXPECT_FALSE(kit.IsWindowOpen(2));
    EXPECT_EQ(kit.mouseHideCount(), hidden);
    EXPECT_EQ(kit.screen(), main);
  }
}

TEST_F(ComparisonTableTest, EveryOpeningStartsAgainAtTheFirstAge) {
  term.Press(Key::Down, 3).Press(Key::Enter);
  ShowComparisonTable(s);
  Show();
  EXPECT_EQ(TopAge(term.frames.back()), 62);
}

}  // namespace
}  // namespace velmora
