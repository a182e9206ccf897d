#include "entry/age_data_screen.h"

#include "entry_fixture.h"
#include "session/main_screen.h"

namespace velmora {
namespace {

using ui::Key;

// Window row r is screen row r + 3; item k stands on window row k + 5 with its value
// from window column 44 (the sign place) on, so its digits start at screen column 47.
constexpr int RowOf(int item) {
  return item + 8;
}
constexpr int kDigits = 47;

class AgeDataScreenTest : public EntryScreenTest {
 protected:
  // Moves from the return line to item k and enters text there.
  void EnterItem(int item, std::string_view text) {
    term.Press(Key::Down, item);
    Enter(text);
    term.Press(Key::Up, item);
  }
  std::string Shown(int item, int length = 6) const {
    return term.Text(RowOf(item), kDigits, length);
  }
};

TEST_F(AgeDataScreenTest, OpensWithTheAgesAndTheReturnLineHighlighted) {
  in.retirementAge = 66;
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(term.Find(" Age/Spouse Data "));
  EXPECT_TRUE(term.Shows(5, 17, "Enter your selected age data, in even years."));
  EXPECT_TRUE(term.Shows(7, 35, "RETURN TO MAIN MENU"));
  EXPECT_TRUE(term.Shows(9, 6, "Current Age, (ie/ 62, max. = 65)"));
  EXPECT_TRUE(term.Shows(14, 6, "Spouse's Life Expectancy, (max of 99)"));
  EXPECT_TRUE(
      term.Shows(22, 7, " Locate item with arrow keys, press Enter to select it, Enter data"));
  EXPECT_EQ(term.Text(9, 46, 3), " 62");
  EXPECT_EQ(term.Text(10, 46, 3), " 66");
  EXPECT_EQ(term.Text(11, 46, 3), " 85");
  EXPECT_EQ(term.Text(12, 46, 2), " 0");
  for (int col = 35; col <= 53; ++col) EXPECT_TRUE(Highlighted(7, col)) << col;
  EXPECT_FALSE(Highlighted(7, 34));
  EXPECT_FALSE(Highlighted(9, kDigits));
}

struct AgeCase {
  const char* name;
  int16_t retirementAge, lifeExpectancy;  // before the entry
  int item;
  const char* typed;
  int16_t currentAge, retirementAfter, lifeAfter;
  const char* shown;  // on the row of the item
};

class AgeEntryTest : public AgeDataScreenTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AgeEntryTest, StoresOrIgnoresTheEntry) {
  const AgeCase& c = GetParam();
  in.retirementAge = c.retirementAge;
  in.lifeExpectancy = c.lifeExpectancy;
  EnterItem(c.item, c.typed);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.currentAge, c.currentAge);
  EXPECT_EQ(in.retirementAge, c.retirementAfter);
  EXPECT_EQ(in.lifeExpectancy, c.lifeAfter);
  EXPECT_EQ(Shown(c.item), c.shown);
  EXPECT_EQ(in.spouseAge, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeEntryTest,
    ::testing::Values(
        AgeCase{"CurrentAge66Ignored", 65, 85, 1, "66", 62, 65, 85, "62    "},
        AgeCase{"CurrentAge65Kept", 65, 85, 1, "65", 65, 65, 85, "65    "},
        AgeCase{"CurrentAge19Ignored", 65, 85, 1, "19", 62, 65, 85, "62    "},
        AgeCase{"CurrentAge19Point5StoresAndShowsAsTyped", 65, 85, 1, "19.5", 19, 65, 85, "19.5  "},
        AgeCase{"RaisesRetirementAgeButShowsItOnlyOnReopening", 63, 85, 1, "64", 64, 64, 85,
                "64    "},
        AgeCase{"RaisesRetirementAgeAndLifeExpectancy", 63, 64, 1, "64", 64, 64, 65, "64    "},
        AgeCase{"Retirement70Point9Stores70", 65, 85, 2, "70.9", 62, 70, 85, "70.9  "},
        AgeCase{"Retirement71Ignored", 65, 85, 2, "71", 62, 65, 85, "65    "},
        AgeCase{"RetirementAtLifeExpectancyIgnored", 65, 66, 2, "66", 62, 65, 66, "65    "},
        AgeCase{"Life65Point5Stores65", 65, 85, 3, "65.5", 62, 65, 65, "65.5  "},
        AgeCase{"LifeAtRetirementIgnored", 65, 85, 3, "65", 62, 65, 85, "85    "},
        AgeCase{"Life100Ignored", 65, 85, 3, "100", 62, 65, 85, "85    "},
        AgeCase{"Life99Stored", 65, 85, 3, "99", 62, 65, 99, "99    "},
        AgeCase{"TextIsZeroAndIgnored", 65, 85, 1, "abc", 62, 65, 85, "62    "},
        AgeCase{"HugeNumberIgnored", 65, 85, 3, "1E999", 62, 65, 85, "85    "}),
    CaseName<AgeCase>);

TEST_F(AgeDataScreenTest, RaisedRetirementAgeIsShownOnTheRowOnlyAfterReopening) {
  in.retirementAge = 63;
  EnterItem(1, "64");
  term.Press(Key::Esc);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(Shown(2, 2), "63");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(Shown(2, 2), "64");
}

TEST_F(AgeDataScreenTest, RetirementBelowCurrentAgeIgnored) {
  in.currentAge = 63;
  EnterItem(2, "62");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.retirementAge, 65);
}

// 61.5 is above 61, but dropping its fraction would store a start at 61, which no one
// can make; the worker's and the spouse's retirement ages alike.
TEST_F(AgeDataScreenTest, RetirementAgeWithAFractionBelow62Ignored) {
  in.currentAge = 60;
  EnterItem(2, "61.5");
  EnterItem(4, "55");
  EnterItem(5, "61.9");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.retirementAge, 65);
  EXPECT_EQ(in.spouseRetirementAge, 70);
  EXPECT_EQ(Shown(2, 2), "65");
  EnterItem(2, "62");
  EnterItem(5, "62.5");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.retirementAge, 62);
  EXPECT_EQ(in.spouseRetirementAge, 62);
}

TEST_F(AgeDataScreenTest, ALongerOldEchoLeavesNothingBehind) {
  EnterItem(1, "64.123456");
  EnterItem(1, "63");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.currentAge, 63);
  EXPECT_EQ(term.Text(RowOf(1), kDigits, 29), "63" + std::string(27, ' '));
}

TEST_F(AgeDataScreenTest, SpouseAge60OnASingleWorkerSetsTheSpouseDefaults) {
  EnterItem(4, "60");
  term.Press(Key::Esc);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseAge, 60);
  EXPECT_EQ(in.spouseRetirementAge, 70);
  EXPECT_EQ(in.spouseLifeExpectancy, 99);
  EXPECT_EQ(in.ageDifference, 2);
  EXPECT_EQ(Shown(4, 2), "60");
  // The rows of the defaults change only when the screen is opened again.
  EXPECT_EQ(Shown(5, 2), "0 ");
  EXPECT_EQ(Shown(6, 2), "0 ");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(Shown(5, 2), "70");
  EXPECT_EQ(Shown(6, 2), "99");
}

TEST_F(AgeDataScreenTest, CurrentAgeOfAMarriedWorkerMovesTheAgeDifference) {
  EnterItem(4, "60");
  EnterItem(1, "64");
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.ageDifference, 4);
}

TEST_F(AgeDataScreenTest, SpouseAgeBelow20RecordsNotMarriedAndShows0) {
  UseRuleSet(s.plan, RuleSet::k2026);
  for (const char* typed : {"0", "15", "abc", "19.9"}) {
    SCOPED_TRACE(typed);
    in.spouseAge = 60, in.spouseRetirementAge = 66, in.spouseLifeExpectancy = 90;
    in.ageDifference = 2, in.spouseOwnBenefit = 800;
    EnterItem(4, typed);
    term.Press(Key::Esc);
    EXPECT_TRUE(Run(AgeDataScreen));
    EXPECT_EQ(in.spouseAge, 0);
    EXPECT_EQ(in.spouseRetirementAge, 0);
    EXPECT_EQ(in.spouseLifeExpectancy, 0);
    EXPECT_EQ(in.ageDifference, 0);
    EXPECT_EQ(in.spouseOwnBenefit, 0);  // no plan has it without a spouse
    // The echo is "0", not what was typed; the terminal showed it before the Esc.
    EXPECT_EQ(Shown(4, 4), "0   ");
  }
}

TEST_F(AgeDataScreenTest, IgnoredSpouseAgeKeepsNoDefaultsAfterLeaving) {
  EnterItem(4, "72");
  EXPECT_FALSE(Run(AgeDataScreen));
  // The defaults are made before the test and stay while the screen is open.
  EXPECT_EQ(in.spouseRetirementAge, 70);
  EXPECT_EQ(in.spouseLifeExpectancy, 99);
  EXPECT_EQ(in.spouseAge, 0);
  EXPECT_EQ(Shown(4, 2), "0 ");
  term.Press(Key::Esc);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseRetirementAge, 0);
  EXPECT_EQ(in.spouseLifeExpectancy, 0);
  EXPECT_EQ(in.ageDifference, 0);
}

TEST_F(AgeDataScreenTest, SpouseAgesWhileSingleAreIgnored) {
  EnterItem(5, "65");
  EnterItem(6, "90");
  term.Press(Key::Esc);
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseRetirementAge, 0);
  EXPECT_EQ(in.spouseLifeExpectancy, 0);
}

TEST_F(AgeDataScreenTest, SpouseRetirementAndLifeExpectancyOfAMarriedWorker) {
  EnterItem(4, "60");
  EnterItem(5, "59");  // below the spouse's age
  EnterItem(5, "66.5");
  EnterItem(6, "66");  // not above the spouse's retirement age
  EnterItem(6, "92");
  EnterItem(5, "92");  // not below the spouse's life expectancy
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseRetirementAge, 66);
  EXPECT_EQ(in.spouseLifeExpectancy, 92);
  EXPECT_EQ(Shown(5, 4), "66.5");
  EXPECT_EQ(Shown(6, 2), "92");
}

TEST_F(AgeDataScreenTest, EmptyEntryChangesNothing) {
  term.Press(Key::Down);
  term.Press(Key::Enter).Press(Key::Enter);
  term.Press(Key::Enter).Press(Key::Esc);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(in.currentAge, 62);
  EXPECT_EQ(Shown(1, 3), "62 ");
  EXPECT_FALSE(kit.IsWindowOpen(2));
}

TEST_F(AgeDataScreenTest, TypedTextEndedByEscTabOrArrowIsTaken) {
  for (Key end : {Key::Esc, Key::Tab, Key::Down, Key::Up}) {
    in.currentAge = 62;
    term.Press(Key::Down).Press(Key::Enter).Type("64").Press(end).Press(Key::Up).Press(Key::Enter);
    EXPECT_TRUE(Run(AgeDataScreen));
    EXPECT_EQ(in.currentAge, 64);
  }
}

TEST_F(AgeDataScreenTest, HighlightWrapsFromTheLastRowToTheReturnLineAndStopsAtTheTop) {
  term.Press(Key::Up);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_TRUE(Highlighted(7, 35));
  for (int item = 1; item <= 6; ++item) {
    term.Press(Key::Down, item);
    EXPECT_FALSE(Run(AgeDataScreen));
    EXPECT_TRUE(Highlighted(RowOf(item), 47)) << item;
    EXPECT_TRUE(Highlighted(RowOf(item), 48)) << item;
    EXPECT_FALSE(Highlighted(RowOf(item), 49)) << item;
    EXPECT_FALSE(Highlighted(RowOf(item) - 1, 47)) << item;
    EXPECT_FALSE(Highlighted(7, 35)) << item;
  }
  term.Press(Key::Down, 7);
  term.Press(Key::Enter);  // on the return line: leaves
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(term.pending(), 0u);
}

TEST_F(AgeDataScreenTest, LeavingByAMenuChoiceClearsTheSpouseDefaultsToo) {
  DefineMenus(s);
  EnterItem(4, "72");
  ChooseOnMenuBar();
  EXPECT_TRUE(Run(AgeDataScreen));
  EXPECT_EQ(in.spouseRetirementAge, 0);
  EXPECT_EQ(in.spouseLifeExpectancy, 0);
}
}  // namespace
}  // namespace velmora
