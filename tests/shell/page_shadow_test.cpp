// The instruction pages over the main screen: a box whose frame reaches row 23 and ends in
// column 76 casts its shadow over column 77 of the status line's row, where the line's
// last letter stands.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "print/printer.h"
#include "session/main_screen.h"
#include "session/session.h"
#include "shell/startup.h"
#include "ui/kit.h"
#include "ui/recording_terminal.h"

namespace velmora {
namespace {

constexpr uint8_t kShadow = 0x08;
constexpr uint8_t kSmallDot = 250;
constexpr int kStatusRow = 23;

class NoPrinter : public Printer {
 public:
  void PrintLine(std::string_view) override {}
  void EndReport() override {}
};

class PageShadowTest : public ::testing::Test {
 protected:
  void Start(RuleSet rules) {
    kit.InitMenus();
    SetDefaultInputs(s.plan);
    UseRuleSet(s.plan, rules);
    RedrawMainScreen(s);
  }
  // Chooses a menu item by its hot keys, then presses Enter the times given; a page left
  // open stays on the screen.
  void Open(const char* keys, int enters = 0) {
    term.Type(keys).Press(ui::Key::Enter, enters);
    try {
      RunMainLoopOnce(s);
    } catch (const ui::ScriptExhausted&) {
    }
  }
  RecordingTerminal term;
  ui::Kit kit{term};
  NoPrinter printer;
  Session s{kit, printer};
};

class EveryPageShadowTest : public PageShadowTest,
                            public ::testing::WithParamInterface<std::tuple<RuleSet, const char*>> {
};

// Under current law a shadow falls on nothing but the background, blanks and dots, above
// the bottom row, whose "Rules of 2026" is meant to be read under every box; the status
// line is back when the page ends.
TEST_P(EveryPageShadowTest, CurrentLawShadowsShowNoLetter) {
  Start(std::get<0>(GetParam()));
  Open(std::get<1>(GetParam()), 12);  // to the page's end
  int shadowCells = 0;
  for (const ui::Screen& seen : term.frames)
    for (int row = 2; row <= 24; ++row)
      for (int col = 1; col <= 80; ++col) {
        const ui::Cell cell = seen.At(row, col);
        if (cell.attr != kShadow) continue;
        ++shadowCells;
        EXPECT_TRUE(cell.ch == ' ' || cell.ch == kSmallDot)
            << row << "," << col << ": '" << cell.ch << "'";
      }
  EXPECT_GT(shadowCells, 0);
  const ui::Screen& after = kit.screen();
  EXPECT_EQ(after.Text(kStatusRow, 4, 31), "Select an item by using a mouse");
  EXPECT_EQ(after.At(kStatusRow, 77).ch, 'r');
}

// Every page of the Instructions and Help! menus, by its hot keys.
INSTANTIATE_TEST_SUITE_P(Pages, EveryPageShadowTest,
                         ::testing::Combine(::testing::Values(RuleSet::k2026, RuleSet::k2027),
                                            ::testing::Values("ig", "ia", "is", "ii", "ie", "it",
                                                              "il", "hh")),
                         [](const auto& c) {
                           return std::string(std::get<0>(c.param) == RuleSet::k2026 ? "Of2026"
                                                                                     : "Of2027") +
                                  std::get<1>(c.param);
                         });

// The shadow of the General page's first box covers the cell of the status line's last
// letter: blank under current law; under the 1994 rules the letter stays there as the 1994
// program drew it, the page standing over the whole main screen.
TEST_F(PageShadowTest, TheGeneralPagesShadowCoversTheStatusLinesLastLetter) {
  for (const auto& [rules, shown] : {std::pair{RuleSet::k2026, ' '}, std::pair{RuleSet::k2027, ' '},
                                     std::pair{RuleSet::k1994, 'r'}}) {
    Start(rules);
    Open("ig");
    EXPECT_EQ(term.Attr(kStatusRow, 77), kShadow);
    EXPECT_EQ(term.Glyph(kStatusRow, 77), shown);
    EXPECT_EQ(term.Glyph(kStatusRow, 4), 0xC8);  // the frame's bottom-left corner
    kit.CloseWindow(0);
  }
}

}  // namespace
}  // namespace velmora
