// The Odds window on the cells a user sees: the whole-year table coloured by closeness
// to the best on a colour screen and marked on one without colours, with a legend; the
// progress line of a month search that runs past a tenth of a second, and Esc that stops
// it; the life table and the health adjustment on their own line, changed by keys.

#include "views/odds_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/printer.h"
#include "ui/kit.h"
#include "ui/recording_terminal.h"
#include "views/odds_fixture.h"

namespace velmora {
namespace {

using ui::Key;

class NoPrinter : public Printer {
 public:
  void PrintLine(std::string_view) override {}
  void EndReport() override {}
};

// Where text stands on a screen: row and column from 1, or row 0.
struct Place {
  int row = 0;
  int col = 0;
};

Place Where(const ui::Screen& screen, const std::string& text) {
  for (int row = 1; row <= ui::kScreenRows; ++row) {
    const size_t at = screen.Text(row).find(text);
    if (at != std::string::npos) return {row, static_cast<int>(at) + 1};
  }
  return {};
}

class OddsScreenTest : public ::testing::Test {
 protected:
  OddsScreenTest() {
    s.plan.inputs = SingleWorker().inputs;
    s.colorMode = -1;
  }
  // Whole-year starts 62 to 66: best 66 at $10,000, worst 62 at -$10,000; 65 $500 short
  // (2.5 % of the spread), 64 $4,000 (20 %).
  static Odds SingleWorker() {
    Odds odds = HandOdds(false);
    SetEntries(odds,
               {HandEntry({62, 0}, -10000), HandEntry({63, 0}, -2000), HandEntry({64, 0}, 6000),
                HandEntry({65, 0}, 9500), HandEntry({66, 0}, 10000)});
    return odds;
  }
  // Shows the window with the odds of SingleWorker, each calculation telling the
  // progress at the seconds of the clock given, and the keys queued, then Esc: queued
  // when the first calculation is done, as Esc meanwhile stops the search.
  void Show(std::vector<double> seconds = {}) {
    ShowOddsWith(
        s,
        [&, seconds](const Plan& plan, const OddsProgress& progress) {
          seen.push_back(plan.inputs);
          Odds odds = SingleWorker();
          odds.inputs = plan.inputs;
          for (const double at : seconds) {
            now = at;
            if (!progress(at / 0.5)) {
              odds.searchComplete = false;
              break;
            }
            progressLines.push_back(term.shown().Text(12, 16, 49));
          }
          now = 0;
          if (seen.size() == 1) term.Press(Key::Esc);
          return odds;
        },
        [this] { return now; });
  }
  // The first frame in which the text stands.
  const ui::Screen* FrameWith(const std::string& text) const {
    for (const ui::Screen& frame : term.frames)
      if (Where(frame, text).row != 0) return &frame;
    return nullptr;
  }

  RecordingTerminal term;
  ui::Kit kit{term};
  NoPrinter printer;
  Session s{kit, printer};
  double now = 0;
  std::vector<PlanInputs> seen;
  std::vector<std::string> progressLines;
};

TEST_F(OddsScreenTest, ColoursTellHowCloseEachStartIsToTheBest) {
  term.Press(Key::PgDn);
  Show();
  const struct {
    const char* figure;
    int fore, back;
  } cases[] = {
      {"$10,000*", 15, 2}, {"$9,500 ", 0, 3},      {"$6,000 ", 0, 6},       {"-$2,000", 0, 7},
      {" best ", 15, 2},   {" within 5 % ", 0, 3}, {" within 25 % ", 0, 6}, {" farther ", 0, 7},
  };
  // The samples of the legend are looked for on its row.
  const ui::Screen* legend = FrameWith(" farther ");
  ASSERT_NE(legend, nullptr);
  const int legendRow = Where(*legend, " farther ").row;
  for (const auto& c : cases) {
    const bool sample = c.figure[0] == ' ';
    const ui::Screen* frame = sample ? legend : FrameWith(c.figure);
    ASSERT_NE(frame, nullptr) << c.figure;
    const Place at =
        sample ? Place{legendRow, static_cast<int>(legend->Text(legendRow).find(c.figure)) + 1}
               : Where(*frame, c.figure);
    const uint8_t attr = frame->At(at.row, at.col + 1).attr;
    EXPECT_EQ(ui::AttributeFore(attr), c.fore) << c.figure;
    EXPECT_EQ(ui::AttributeBack(attr), c.back) << c.figure;
  }
  EXPECT_EQ(FrameWith("$9,500+"), nullptr);
}

TEST_F(OddsScreenTest, WithoutColoursMarksTellIt) {
  for (const bool terminalColours : {true, false}) {
    // Monochrome chosen on the title box, or a terminal without colours (NO_COLOR).
    s.colorMode = terminalColours ? 0 : -1;
    term.SetColours(terminalColours);
    term.frames.clear();
    seen.clear();
    term.Press(Key::PgDn);
    Show();
    for (const char* mark : {"$10,000*", "$9,500+", "$6,000~",
                             "* marks the best start, + one within 5 % and ~ one within 25 %"})
      EXPECT_NE(FrameWith(mark), nullptr) << mark;
    const ui::Screen* frame = FrameWith("$9,500+");
    ASSERT_NE(frame, nullptr);
    const Place at = Where(*frame, "$9,500+");
    EXPECT_EQ(frame->At(at.row, at.col).attr, ui::MakeAttribute(0, 7));
    EXPECT_EQ(FrameWith(" farther "), nullptr);
  }
}

TEST_F(OddsScreenTest, AQuickSearchShowsNoProgressAndEscLeavesTheWindow) {
  Show({0.02, 0.09});
  EXPECT_EQ(progressLines, (std::vector<std::string>{std::string(49, ' '), std::string(49, ' ')}));
  ASSERT_FALSE(term.frames.empty());
  EXPECT_EQ(FrameWith("The search of every start month was stopped"), nullptr);
  EXPECT_EQ(term.pending(), 0u);
}

TEST_F(OddsScreenTest, ALongSearchShowsItsProgressAndEscStopsIt) {
  // Esc stops the search; End shows the reading.
  term.Press(Key::Esc).Press(Key::End);
  Show({0.05, 0.2, 0.3});
  // At 0.05 s nothing; at 0.2 s the line, with Esc found; the search asks no more.
  ASSERT_EQ(progressLines.size(), 1u);
  EXPECT_EQ(seen.size(), 1u);
  const ui::Screen* stopped = FrameWith("The search of every start month was stopped");
  ASSERT_NE(stopped, nullptr);
  // The whole-year table stays, and the progress line is gone.
  EXPECT_NE(Where(term.frames.front(), "Velmora odds").row, 0);
  EXPECT_NE(Where(term.frames.front(), "   62              -$10,000     50 %").row, 0);
  EXPECT_EQ(FrameWith("Searching every start month"), nullptr);
}

TEST_F(OddsScreenTest, TheProgressLineTellsTheShareDone) {
  // No Esc: the search runs to its end; the line is drawn at most every 0.05 s.
  Show({0.05, 0.2, 0.22, 0.3});
  ASSERT_EQ(progressLines.size(), 4u);
  EXPECT_EQ(progressLines[0], std::string(49, ' '));
  EXPECT_EQ(progressLines[1].substr(2, 44), "Searching every start month: 40 %  Esc stops");
  EXPECT_EQ(progressLines[2], progressLines[1]);
  EXPECT_EQ(progressLines[3].substr(2, 44), "Searching every start month: 60 %  Esc stops");
  EXPECT_EQ(FrameWith("The search of every start month was stopped"), nullptr);
  EXPECT_EQ(FrameWith("Searching every start month"), nullptr);
}

TEST_F(OddsScreenTest, KeysChangeTheLifeTableAndTheHealthAdjustment) {
  s.plan.inputs.mortality = 3;
  term.Type("t").Type("+").Type("+").Type("-").Type("T").Type("x");
  Show();
  // T, +, (+ at 4 is no change), -, T; x is no key of the window.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1].lifeTable, LifeTableKind::kPeriod);
  EXPECT_EQ(seen[2].mortality, 4);
  EXPECT_EQ(seen[3].mortality, 3);
  EXPECT_EQ(seen[4].lifeTable, LifeTableKind::kCohort);
  EXPECT_EQ(term.frames[0].Text(23, 3, 66),
            "T life table: cohort, by year of birth    + - health adjustment: 3");
  EXPECT_EQ(term.frames[1].Text(23, 3, 57),
            "T life table: period, of 2023    + - health adjustment: 3");
  EXPECT_EQ(term.frames[2].Text(23, 3, 57),
            "T life table: period, of 2023    + - health adjustment: 4");
  EXPECT_EQ(s.plan.inputs.mortality, 3);
  EXPECT_EQ(s.plan.inputs.lifeTable, LifeTableKind::kCohort);
}

}  // namespace
}  // namespace velmora
