/*
 * Checks the summary window cell by cell: its values, colours, border and shadow, the breakeven
 * text and the way it closes. ShowResultsSummary is called directly, without the calculation, so a
 * test sets results such as the normal retirement and breakeven ages by hand. The closing key has
 * to be queued before the call, because the summary waits for it. Afterwards the terminal still
 * holds the last picture presented, which is what the checks read.
 */
#include "results/results_summary.h"

#include "results/results_fixture.h"

namespace velmora {
namespace {

using ui::Key;

class ResultsSummaryTest : public ResultsTest {
 protected:
  // Shows the summary and ends it with one key; the terminal keeps what was shown.
  void Show() {
    term.Press(Key::Enter);
    ShowResultsSummary(s);
  }
  PlanInputs& in = s.plan.inputs;
};

TEST_F(ResultsSummaryTest, StartUpValuesStandInTheSelfColumnWithOnlyNaForTheSpouse) {
  in.normalRetirementAge = 65;  // what the calculation finds for a worker born in 1932
  Show();
  EXPECT_NE(term.Text(3).find(" COMPARISON "), std::string::npos);
  EXPECT_TRUE(term.Shows(5, 8, "Your Input Data"));
  EXPECT_TRUE(term.Shows(5, 60, "Self   Spouse"));
  const std::pair<int, const char*> rows[] = {
      {7, " 62 "}, {8, " 65 "}, {9, " 85 "}, {10, " 1000 "}, {11, " 3 "},
      {12, " 3 "}, {13, " 3 "}, {14, " 0 "}, {15, " 0 "},
  };
  for (const auto& [row, value] : rows) {
    EXPECT_TRUE(term.Shows(row, 60, value)) << row << ": '" << term.Text(row, 60, 7) << "'";
    // Row 7 has "NA" in columns 67 and 68, so there the blank part is the 7 cells from 69; in the
    // other rows it is all 9 cells from 67 to 75.
    const int spouseCells = row == 7 ? 2 : 0;
    EXPECT_EQ(term.Text(row, 67 + spouseCells, 9 - spouseCells), std::string(9 - spouseCells, ' '))
        << row;
  }
  EXPECT_TRUE(term.Shows(7, 67, "NA"));
  EXPECT_TRUE(term.Shows(7, 8, "Current Age, (ie/ 62)"));
  EXPECT_TRUE(term.Shows(11, 8, "Interest rate on early receipt of benefits, %/yr"));
  EXPECT_TRUE(term.Shows(15, 8, "Benefit for late start, $/mo "));
  for (int row = 16; row <= 21; ++row)
    EXPECT_EQ(term.Text(row, 5, 71), std::string(71, ' ')) << row;
  EXPECT_TRUE(term.Shows(22, 28, "Press any key to continue"));
  // One cell each of a value in the first and last rows, the "NA" and the prompt, all black on
  // light grey.
  for (const auto& [row, col] : {std::pair{7, 61}, {15, 61}, {7, 67}, {22, 28}}) {
    EXPECT_EQ(term.Fore(row, col), 0);
    EXPECT_EQ(term.Back(row, col), 7);
  }
}

// The main screen's background: a dot at every fourth column from 2 on the even rows.
uint8_t BackgroundGlyph(int row, int col) {
  // Column 2 has a dot, 4 does not, and 6 has the next; odd rows are blank.
  const bool dot = row % 2 == 0 && col >= 2 && col <= 78 && (col - 2) % 4 == 0;
  return dot ? 250 : ' ';
}

// Over the main screen the summary draws its double border round rows 4 to 22 and
// columns 5 to 75 and darkens the shadow beside and below it; every other cell, and the
// shadow's characters, are the main screen's background: the status line of row 23 does
// not show beside the bottom-right corner.
TEST_F(ResultsSummaryTest, BorderShadowAndTheCellsAroundHoldNothingButTheBackground) {
  // Both display modes are tried, since the background colour differs while the shadow's must not.
  for (int16_t colorMode : {-1, 0}) {
    s.colorMode = colorMode;
    RedrawMainScreen(s);
    Show();
    const ui::Screen& shown = term.frames.back();
    const uint8_t background = colorMode != 0 ? 0x1F : 0x0F;  // bright white on blue or black
    // Starts at row 2, as row 1 holds the menu bar and not the background.
    for (int row = 2; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const bool frame = row >= 3 && row <= 23 && col >= 4 && col <= 76;
        if (frame && row > 3 && row < 23 && col > 4 && col < 76) continue;  // the interior
        const ui::Cell cell = shown.At(row, col);
        if (frame) {
          const bool corner = (row == 3 || row == 23) && (col == 4 || col == 76);
          const bool side = col == 4 || col == 76;
          if (corner) {
            // Code page 437 glyphs of a double line: four corners here, 186 for the sides and 205
            // for the bottom edge. The top edge is left to the check after the loops, because the
            // title interrupts it.
            const uint8_t glyph = row == 3 ? (col == 4 ? 201 : 187) : (col == 4 ? 200 : 188);
            EXPECT_EQ(cell.ch, glyph) << row << "," << col;
          } else if (side) {
            EXPECT_EQ(cell.ch, 186) << row << "," << col;
          } else if (row == 23) {
            EXPECT_EQ(cell.ch, 205) << row << "," << col;
          }
          continue;
        }
        // The shadow lies one row down and two columns to the right of the frame: columns 77 and
        // 78 beside it, and row 24 from column 6. It changes the attribute and keeps the
        // character, so dots remain visible in it.
        const bool shadow = (row >= 4 && row <= 24 && (col == 77 || col == 78)) ||
                            (row == 24 && col >= 6 && col <= 78);
        EXPECT_EQ(cell.ch, BackgroundGlyph(row, col)) << row << "," << col;
        EXPECT_EQ(cell.attr, shadow ? 0x08 : background) << row << "," << col;
      }
    }
    // One corner, 29 line cells, 12 for the title with its blanks, 30 line cells and one corner
    // make the 73 columns from 4 to 76.
    EXPECT_EQ(shown.Text(3, 4, 73),
              "\xC9" + std::string(29, '\xCD') + " COMPARISON " + std::string(30, '\xCD') + "\xBB");
  }
}

TEST_F(ResultsSummaryTest, EarlyStartTellsTheBreakevenAgeOrThatItComesAfterDeath) {
  const struct {
    float breakevenAge;
    const char* sentence;
  } cases[] = {
      {79, "Your optional case is better until your age 79 ."},
      {0, "Your optional case is better until after you die."},
  };
  for (const auto& c : cases) {
    // The breakeven text needs a start below the normal age. A breakeven age of 0 means that no
    // such age was found, which selects the second sentence.
    in.retirementAge = 62;
    in.normalRetirementAge = 65;
    in.breakevenAge = c.breakevenAge;
    Show();
    EXPECT_TRUE(term.Shows(17, 8, c.sentence)) << "'" << term.Text(17, 8, 50) << "'";
    EXPECT_TRUE(term.Shows(19, 8, "(At this age your cumulative difference, including interest,"));
    EXPECT_TRUE(term.Shows(20, 8, "goes negative, as shown on the last column of the table"));
    EXPECT_TRUE(term.Shows(21, 8, "on the next screen.)"));
  }
}

TEST_F(ResultsSummaryTest, StartAtOrAfterTheNormalAgeShowsNoBreakevenBlock) {
  for (int16_t start : {65, 66}) {
    in.retirementAge = start;
    in.normalRetirementAge = 65;
    // A breakeven age is set on purpose: the block must stay away because of the start age, even
    // with a value to show. A start of exactly 65 counts as not early.
    in.breakevenAge = 70;
    Show();
    for (int row = 16; row <= 21; ++row) EXPECT_EQ(term.Text(row, 5, 71), std::string(71, ' '));
  }
}

TEST_F(ResultsSummaryTest, MarriedWorkerShowsTheSpouseAgesTheExactHalfBaseAndTheReductions) {
  in.retirementAge = 62;
  in.normalRetirementAge = 65;
  in.monthlyBenefit = 1001;
  in.earlyReduction = -200;
  in.spouseAge = 60;
  in.spouseRetirementAge = 62;
  in.spouseLifeExpectancy = 90;
  in.ageDifference = 2;
  in.spouseEarlyReduction = -75;
  Show();
  EXPECT_TRUE(term.Shows(7, 67, " 60 "));
  EXPECT_TRUE(term.Shows(8, 67, " 62 "));
  EXPECT_TRUE(term.Shows(9, 67, " 90 "));
  // The screen shows half of 1001 as 500.5, whereas the printed report rounds it to 500.
  EXPECT_TRUE(term.Shows(10, 60, " 1001   500.5 "));
  // The three rates apply to both partners and have no value in the spouse's column.
  for (int row = 11; row <= 13; ++row) EXPECT_EQ(term.Text(row, 67, 9), std::string(9, ' '));
  EXPECT_TRUE(term.Shows(14, 60, "-200   -75 "));
  EXPECT_TRUE(term.Shows(15, 67, "NA"));
  EXPECT_EQ(term.Text(15, 69, 7), std::string(7, ' '));
}

TEST_F(ResultsSummaryTest, RatesShowWithTheirDecimals) {
  in.interestRate = 2.9f;
  in.inflationRate = -1.5f;
  in.colaRate = 0.25f;
  Show();
  EXPECT_TRUE(term.Shows(11, 60, " 2.9 "));
  EXPECT_TRUE(term.Shows(12, 60, "-1.5 "));
  EXPECT_TRUE(term.Shows(13, 60, " .25 "));
}

TEST_F(ResultsSummaryTest, MouseClicksDoNotEndIt) {
  term.Click(22, 30).Click(1, 3).Click(10, 60);
  // The clicks are consumed without ending the wait, so the summary asks for more input and the
  // empty script throws. Had a click closed it, the call would have returned normally.
  EXPECT_THROW(ShowResultsSummary(s), ui::ScriptExhausted);
  EXPECT_TRUE(term.Shows(22, 28, "Press any key to continue"));
}

TEST_F(ResultsSummaryTest, AKeyClosesItAndBringsBackTheMainScreen) {
  RedrawMainScreen(s);
  const ui::Screen main = kit.screen();
  // The count must come back to this value; one hide without its matching show would leave the
  // pointer hidden on later screens.
  const int hidden = kit.mouseHideCount();
  term.Click(12, 12).Type("x");
  ShowResultsSummary(s);
  EXPECT_EQ(term.pending(), 0u);
  EXPECT_FALSE(kit.IsWindowOpen(4));
  EXPECT_EQ(kit.mouseHideCount(), hidden);
  EXPECT_EQ(kit.screen(), main);
}

}  // namespace
}  // namespace velmora
