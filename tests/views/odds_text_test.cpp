// The odds as text and CSV from hand-built figures: the whole-year table labelled as
// present values at the plan's rate, the marks of closeness to the best and their legend,
// the lines within 80 columns, and a CSV line per start month (pair).

#include "views/odds_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/odds_fixture.h"
#include "views/text_window.h"

namespace velmora {
namespace {

// Whole-year starts 62 to 66 of a single worker: best 66 at $10,000, worst 62 at
// -$10,000 (a spread of $20,000); 65 is $500 short (2.5 %), 64 $4,000 (20 %), 63 $12,000.
Odds SingleWorker() {
  Odds odds = HandOdds(false);
  SetEntries(odds, {HandEntry({62, 0}, -10000), HandEntry({63, 0}, -2000), HandEntry({64, 0}, 6000),
                    HandEntry({65, 0}, 9500), HandEntry({66, 0}, 10000)});
  return odds;
}

// Each newline becomes a single blank, so a phrase is found wherever the wrapping broke it. A line
// that went on after an indent would leave more than one blank and not match.
std::string Unwrapped(std::string text) {
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

TEST(OddsText, TheTableIsOfPresentValuesAtThePlansRate) {
  for (const bool married : {false, true}) {
    Odds odds = married ? HandOdds(true) : SingleWorker();
    // The married case gets its two pairs of starts here, while SingleWorker has set its own
    // entries already.
    if (married) SetEntries(odds, {HandEntry({62, 60}, -5000), HandEntry({62, 61}, 7000)});
    const std::string text = OddsText(odds);
    EXPECT_NE(Unwrapped(text).find("today's dollars at the plan's interest rate of 2.5 %, of the "
                                   "yearly differences against the BASE CASE"),
              std::string::npos)
        << text;
    EXPECT_NE(Unwrapped(text).find("1 / (1 + 2.5 %)^n"), std::string::npos);
    // The width is measured on the text as it was wrapped, since Unwrapped would join everything
    // into one long line.
    for (const std::string& line : TextLines(text)) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST(OddsText, MarksEachFigureByItsClosenessToTheBest) {
  const Odds odds = SingleWorker();
  // The same odds are laid out twice and differ only in the marks asked for, so whatever the
  // second has beyond the first comes from kCloseness.
  const OddsLayout plain = OddsTextLayout(odds, 80, OddsMarks::kBest);
  const OddsLayout marked = OddsTextLayout(odds, 80, OddsMarks::kCloseness);
  const std::vector<std::string> lines = TextLines(marked.text);
  // Of the spread of $20,000, 5 % is $1,000 and 25 % is $5,000. A start $500 short is within the
  // first, one $4,000 short within the second, and those $12,000 and $20,000 short are outside
  // both.
  const struct {
    size_t entry;
    const char* marked;
    Closeness closeness;
  } cases[] = {
      {0, "-$10,000 ", Closeness::kFarther}, {1, "-$2,000 ", Closeness::kFarther},
      {2, "$6,000~", Closeness::kWithin25},  {3, "$9,500+", Closeness::kWithin5},
      {4, "$10,000*", Closeness::kBest},
  };
  ASSERT_EQ(marked.cells.size(), 5u);
  for (const auto& c : cases) {
    // Cells stand in the order of the entries. A cell's line and column count from 0, so they
    // index the split lines directly.
    const OddsCell& cell = marked.cells[c.entry];
    EXPECT_EQ(cell.closeness, c.closeness) << c.marked;
    // The expected figure is cut to the cell's width, so an unmarked figure matches whether or not
    // its cell takes in the blank where a mark would stand.
    EXPECT_EQ(
        lines[cell.line].substr(static_cast<size_t>(cell.column), static_cast<size_t>(cell.width)),
        std::string(c.marked).substr(0, static_cast<size_t>(cell.width)))
        << lines[cell.line];
  }
  EXPECT_NE(Unwrapped(marked.text)
                .find("* marks the best start, + one within 5 % and ~ one within 25 % of the "
                      "spread from the best start to the worst ($20,000)."),
            std::string::npos)
      << marked.text;
  // --odds marks the best alone and has no legend.
  EXPECT_EQ(plain.text.find('~'), std::string::npos);
  // A plus alone would be too wide a search, as the discount formula in the text of the odds, 1 /
  // (1 + 2.5 %)^n, has one as well.
  EXPECT_EQ(plain.text.find("+ one within"), std::string::npos);
}

TEST(OddsText, TheColourLegendHasASampleOfEachColour) {
  const OddsLayout layout = OddsTextLayout(SingleWorker(), 77, OddsMarks::kColours);
  const std::vector<std::string> lines = TextLines(layout.text);
  // Five figures come first and the four samples of the legend after them, which is why the
  // samples are read from index 5.
  ASSERT_EQ(layout.cells.size(), 5u + 4u);
  const char* samples[] = {" best ", " within 5 % ", " within 25 % ", " farther "};
  for (size_t i = 0; i < 4; ++i) {
    const OddsCell& cell = layout.cells[5 + i];
    // The index is cast to Closeness, so the samples must stand in the order of its values, from
    // kBest at 0 to kFarther at 3.
    EXPECT_EQ(cell.closeness, static_cast<Closeness>(i));
    EXPECT_EQ(
        lines[cell.line].substr(static_cast<size_t>(cell.column), static_cast<size_t>(cell.width)),
        samples[i]);
  }
  // Colours mark no figure but the best.
  EXPECT_EQ(layout.text.find('~'), std::string::npos);
  EXPECT_NE(layout.text.find("$10,000*"), std::string::npos);
}

TEST(OddsText, AllTiedStartsAreAllBest) {
  Odds odds = HandOdds(false);
  // Best and worst are equal here, so the spread is 0 and a shortfall taken as a share of it would
  // be 0 / 0.
  SetEntries(odds, {HandEntry({66, 0}, 0, 0, 0), HandEntry({67, 0}, 0, 0, 0)});
  EXPECT_EQ(ClosenessOf(odds, 0), Closeness::kBest);
  const OddsLayout layout = OddsTextLayout(odds, 80, OddsMarks::kCloseness);
  // One best start only: the tie is marked as within 5 %.
  EXPECT_EQ(layout.cells[0].closeness, Closeness::kBest);
  EXPECT_EQ(layout.cells[1].closeness, Closeness::kWithin5);
}

TEST(OddsCsv, ALinePerStartMonthOrPerWholeYearWithoutTheSearch) {
  Odds couple = HandOdds(true);
  SetEntries(couple, {HandEntry({69, 65}, 9000), HandEntry({70, 66}, 900)});
  couple.months = {
      HandMonth({69, 8, 65, 7, MonthOf(2034, 2), MonthOf(2031, 7)}, 12600.4, 0.6149, 0.3851),
      HandMonth({70, 0, 66, 0, MonthOf(2034, 6), MonthOf(2031, 12)}, -0.4, 0, 0)};
  couple.bestMonth = 0;
  const std::string header =
      "startAge,startMonths,spouseStartAge,spouseStartMonths,expected,chanceAhead,chanceBehind,"
      "best\n";
  // With months present, the whole-year entries of 9,000 and 900 do not appear. Dollars are
  // rounded, and -0.4 prints as 0 without a minus sign. Chances are percentages with one decimal,
  // so 0.6149 gives 61.5. The last column is 1 on the line that bestMonth points to.
  EXPECT_EQ(OddsCsv(couple), header + "69,8,65,7,12600,61.5,38.5,1\n70,0,66,0,0,0.0,0.0,0\n");
  Odds single = HandOdds(false);
  SetEntries(single, {HandEntry({62, 0}, -2500.5, 0.25, 0.75), HandEntry({63, 0}, 1000, 1, 0)});
  // Without months there is a line per entry, with 0 start months and both spouse fields left
  // empty for a single worker. The half dollar of -2500.5 rounds away from zero, to -2501.
  EXPECT_EQ(OddsCsv(single), header + "62,0,,,-2501,25.0,75.0,0\n63,0,,,1000,100.0,0.0,1\n");
}

}  // namespace
}  // namespace velmora
