#include "entry/interest_rates_screen.h"

#include "entry_fixture.h"

namespace velmora {
namespace {

using ui::Key;

// Window row r is screen row r + 3. The rates stand on screen rows 14 to 16 with their
// sign place at screen column 42; the return line on row 12 from column 34.
constexpr int kInterestRow = 14, kInflationRow = 15, kColaRow = 16;

class InterestRatesScreenTest : public EntryScreenTest {
 protected:
  // From the return line to rate row k (0 interest, 1 inflation, 2 COLA), an entry,
  // and back.
  void EnterRate(int k, std::string_view text) {
    term.Press(Key::Down, k + 1);
    Enter(text);
    term.Press(Key::Up, k + 1);
  }
  // The text of a rate row from the sign place, blanks after the value trimmed.
  std::string Shown(int row) const {
    std::string text = term.Text(row, 42, 34);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  bool RowHighlighted(int row) const {
    return Highlighted(row, 43) && Highlighted(row, 45) && !Highlighted(row, 46) &&
           !Highlighted(row, 42);
  }
};

TEST_F(InterestRatesScreenTest, OpensWithTheRatesAndTheReturnLineHighlighted) {
  in.inflationRate = 2.5f;
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_TRUE(term.Find(" Interest Rates "));
  EXPECT_TRUE(
      term.Shows(5, 4, "The value of the future benefits you receive will depend upon a number"));
  EXPECT_TRUE(term.Shows(8, 4, "that will be allowed. (See Instructions menu)"));
  EXPECT_TRUE(term.Shows(12, 34, "RETURN TO MAIN MENU"));
  EXPECT_TRUE(term.Shows(13, 14, "(% year)"));
  EXPECT_TRUE(term.Shows(kInterestRow, 10, "Interest rate = "));
  EXPECT_TRUE(term.Shows(kColaRow, 10, "Cost of Living Adjustment = "));
  EXPECT_EQ(Shown(kInterestRow), " 3");
  EXPECT_EQ(Shown(kInflationRow), " 2.5");
  EXPECT_EQ(Shown(kColaRow), " 3");
  EXPECT_TRUE(
      term.Shows(22, 7, " Locate item with arrow keys, press Enter to select it, Enter data"));
  for (int col = 34; col <= 52; ++col) EXPECT_TRUE(Highlighted(12, col)) << col;
  EXPECT_FALSE(Highlighted(12, 53));
}

struct RateCase {
  const char* name;
  int rate;  // 0 interest, 1 inflation, 2 COLA
  const char* typed;
  float stored;
  const char* shown;
};

class RateEntryTest : public InterestRatesScreenTest,
                      public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateEntryTest, StoresTheRateAndShowsWhatWasStored) {
  const RateCase& c = GetParam();
  float PlanInputs::*const fields[] = {&PlanInputs::interestRate, &PlanInputs::inflationRate,
                                       &PlanInputs::colaRate};
  in.*fields[c.rate] = -1.234567E+07f;  // the longest text, which the echo must clear
  EnterRate(c.rate, c.typed);
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_EQ(in.*fields[c.rate], c.stored);
  EXPECT_EQ(Shown(kInterestRow + c.rate), c.shown);
  for (int other = 0; other < 3; ++other)
    if (other != c.rate) {
      EXPECT_EQ(in.*fields[other], 3.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RateEntryTest,
    ::testing::Values(
        RateCase{"Decimal", 0, "3.25", 3.25f, " 3.25"},
        RateCase{"AboveHundred", 0, "150", 100, " 100"}, RateCase{"Negative", 0, "-2", -2, "-2"},
        RateCase{"HalfHasNoLeadingZero", 0, "0.5", 0.5f, " .5"},
        RateCase{"Text", 2, "abc", 0, " 0"},
        RateCase{"BeyondFloatRangeIsAboveHundred", 2, "1E39", 100, " 100"},
        RateCase{"InfiniteIsAboveHundred", 1, "1E999", 100, " 100"},
        RateCase{"NegativeBeyondFloatRangeIgnored", 0, "-1E39", -1.234567E+07f, "-1.234567E+07"},
        RateCase{"MinusInfiniteIgnored", 2, "-1E999", -1.234567E+07f, "-1.234567E+07"},
        RateCase{"LargestNegativeFloat", 0, "-3.4E38", -3.4E38f, "-3.4E+38"},
        RateCase{"InflationOfMinus100Refused", 1, "-100", -1.234567E+07f, "-1.234567E+07"},
        RateCase{"InflationBelowMinus100Refused", 1, "-250", -1.234567E+07f, "-1.234567E+07"},
        // Above -100 as typed, but -100 once it is a float.
        RateCase{"InflationThatBecomesMinus100Refused", 1, "-99.999999999", -1.234567E+07f,
                 "-1.234567E+07"},
        RateCase{"InflationAboveMinus100", 1, "-99.5", -99.5f, "-99.5"},
        RateCase{"InterestOfMinus100Kept", 0, "-100", -100, "-100"},
        RateCase{"ColaOfMinus100Kept", 2, "-100", -100, "-100"}),
    CaseName<RateCase>);

TEST_F(InterestRatesScreenTest, ALaterShorterEntryLeavesNothingOfTheOldText) {
  EnterRate(0, "3.25");
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_EQ(Shown(kInterestRow), " 3.25");
  EnterRate(0, "4");
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_EQ(in.interestRate, 4.0f);
  EXPECT_EQ(Shown(kInterestRow), " 4");
}

TEST_F(InterestRatesScreenTest, EveryEntryBringsAllRatesAboveHundredDown) {
  in.inflationRate = 250, in.colaRate = 100.5f;
  term.Press(Key::Down);
  term.Press(Key::Enter).Press(Key::Enter);  // an empty entry on the interest rate
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_EQ(in.interestRate, 3.0f);
  EXPECT_EQ(in.inflationRate, 100.0f);
  EXPECT_EQ(in.colaRate, 100.0f);
  EXPECT_EQ(Shown(kInterestRow), " 3");
  EXPECT_EQ(Shown(kInflationRow), " 100");
  EXPECT_EQ(Shown(kColaRow), " 100");
  // After an entry the highlight stays where it was.
  EXPECT_TRUE(RowHighlighted(kInterestRow));
}

TEST_F(InterestRatesScreenTest, HighlightSkipsThePercentRowBothWays) {
  struct Step {
    Key key;
    int row;  // the screen row highlighted afterwards; 12 is the return line
  };
  const Step steps[] = {{Key::Up, 12},
                        {Key::Down, kInterestRow},
                        {Key::Up, 12},
                        {Key::Down, kInterestRow},
                        {Key::Down, kInflationRow},
                        {Key::Down, kColaRow},
                        {Key::Up, kInflationRow},
                        {Key::Down, kColaRow},
                        {Key::Down, 12},
                        {Key::Left, 12}};
  // Each run starts on the return line and plays the keys up to one step.
  for (size_t last = 0; last < std::size(steps); ++last) {
    for (size_t i = 0; i <= last; ++i) term.Press(steps[i].key);
    EXPECT_FALSE(Run(InterestRatesScreen));
    const Step& step = steps[last];
    SCOPED_TRACE(last);
    if (step.row == 12) {
      EXPECT_TRUE(Highlighted(12, 34));
    } else {
      EXPECT_TRUE(RowHighlighted(step.row));
      EXPECT_FALSE(Highlighted(12, 34));
    }
    EXPECT_FALSE(Highlighted(13, 14));
  }
}

TEST_F(InterestRatesScreenTest, ReopeningShowsTheStoredRates) {
  EnterRate(2, "2.75");
  term.Press(Key::Esc);
  EXPECT_TRUE(Run(InterestRatesScreen));
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_EQ(Shown(kColaRow), " 2.75");
}

// Under current law the interest label says the rate is one after inflation; it ends
// where the value begins, and the rates are entered as before.
TEST_F(InterestRatesScreenTest, CurrentLawAsksForTheRateAfterInflation) {
  for (RuleSet rules : {RuleSet::k2026, RuleSet::k2027}) {
    UseRuleSet(s.plan, rules);
    EnterRate(0, "1.5");
    EXPECT_FALSE(Run(InterestRatesScreen));
    EXPECT_TRUE(term.Shows(kInterestRow, 10, "Interest rate, after inflation = 1.5"));
    EXPECT_EQ(in.interestRate, 1.5f);
    EXPECT_TRUE(term.Shows(kInterestRow + 1, 10, "Inflation rate = "));
  }
}

// Under current law each box names its rate and the value an empty entry keeps; the box
// runs from screen row 19, the caption from column 13.
TEST_F(InterestRatesScreenTest, CurrentLawBoxesNameTheRateAndItsValueNow) {
  UseRuleSet(s.plan, RuleSet::k2026);
  in.interestRate = 1.5f;
  in.inflationRate = -2;
  in.colaRate = 2.75f;
  const struct {
    int downs;
    const char* caption;
  } cases[] = {{1, "Interest rate, after inflation, now 1.5 % "},
               {2, "Inflation rate, now -2 % "},
               {3, "Cost of Living Adjustment, now 2.75 % "}};
  for (const auto& c : cases) {
    term.Press(Key::Down, c.downs).Press(Key::Enter);
    EXPECT_FALSE(Run(InterestRatesScreen));
    EXPECT_TRUE(term.Shows(19, 13, c.caption)) << term.Text(19);
    EXPECT_FALSE(term.Find("Enter data and/or press ENTER"));
  }
}

}  // namespace
}  // namespace velmora
