// The instruction pages as the user meets them: one box after the other, each closed by
// its button, whichever way the user presses it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "instructions/instruction_pages.h"
#include "instructions/page_list.h"
#include "text/text_layout.h"
#include "ui/kit.h"
#include "ui/terminal/scripted_terminal.h"

namespace velmora {
namespace {

constexpr std::string_view kButton = "< Press ENTER to continue. >";

enum class Closing { Enter, Space, Click, Esc };

// Keeps the screen as it stood at every wait, so each box can be read after the page
// has run. For Closing::Click it answers each wait with a click on the button it sees.
class RecordingTerminal : public ui::ScriptedTerminal {
 public:
  explicit RecordingTerminal(bool clickButton) : clickButton_(clickButton) {}

  ui::Event NextEvent() override {
    seen_.push_back(shown());
    if (!clickButton_ || pending() > 0) return ScriptedTerminal::NextEvent();
    int row = 0;
    int col = 0;
    if (clicks_ == 0 || !Find(kButton, &row, &col)) throw ui::ScriptExhausted{};
    --clicks_;
    return ui::Event::Click(row, col + static_cast<int>(kButton.size()) / 2);
  }

  void AllowClicks(int clicks) { clicks_ = clicks; }
  const std::vector<ui::Screen>& seen() const { return seen_; }

 private:
  bool clickButton_;
  int clicks_ = 0;
  std::vector<ui::Screen> seen_;
};

void Queue(RecordingTerminal& term, Closing how, int times) {
  switch (how) {
    case Closing::Enter:
      term.Press(ui::Key::Enter, times);
      break;
    case Closing::Space:
      term.Type(std::string(static_cast<size_t>(times), ' '));
      break;
    case Closing::Esc:
      term.Press(ui::Key::Esc, times);
      break;
    case Closing::Click:
      term.AllowClicks(times);
      break;
  }
}

struct PageRun {
  NamedPage page;
  Closing how;
  const char* howName;
};

void PrintTo(const PageRun& run, std::ostream* os) {
  *os << run.page.name << " by " << run.howName;
}

std::vector<PageRun> AllRuns() {
  const std::pair<Closing, const char*> ways[] = {{Closing::Enter, "Enter"},
                                                  {Closing::Space, "Space"},
                                                  {Closing::Click, "Click"},
                                                  {Closing::Esc, "Esc"}};
  std::vector<PageRun> runs;
  for (const NamedPage& p : AllPages()) {
    for (const auto& [how, name] : ways) runs.push_back({p, how, name});
  }
  return runs;
}

class PageRunTest : public ::testing::TestWithParam<PageRun> {
 protected:
  PageRunTest() : term(GetParam().how == Closing::Click) {}

  const InstructionPage& page() const { return *GetParam().page.page; }
  int screenCount() const { return static_cast<int>(page().screens.size()); }

  RecordingTerminal term;
  ui::Kit kit{term};
};

// Each box shows its whole text from its first row, and the button centred on its last.
void ExpectScreenShown(const ui::Screen& shown, const InstructionScreen& s, int index) {
  SCOPED_TRACE("screen " + std::to_string(index + 1));
  const int width = s.col2 - s.col1 + 1;
  int row = s.row1;
  for (const std::string& line : text::SplitLines(s.text)) {
    for (const std::string& part : text::LayoutText(s.mode, line, width)) {
      EXPECT_EQ(shown.Text(row, s.col1, static_cast<int>(part.size())), part) << "row " << row;
      ++row;
    }
  }
  const int buttonCol = s.col1 + (width - static_cast<int>(kButton.size())) / 2;
  EXPECT_EQ(shown.Text(s.row2, buttonCol, static_cast<int>(kButton.size())), kButton);
}

TEST_P(PageRunTest, ShowsEveryScreenInTurnAndReturns) {
  Queue(term, GetParam().how, screenCount());
  kit.HideMouse();
  const ui::Screen before = kit.screen();

  GetParam().page.show(kit, GetParam().page.rules);

  ASSERT_EQ(static_cast<int>(term.seen().size()), screenCount());
  for (int i = 0; i < screenCount(); ++i) ExpectScreenShown(term.seen()[i], page().screens[i], i);
  EXPECT_EQ(term.pending(), 0u);
  // The last box is gone and the screen under it is back.
  EXPECT_EQ(kit.screen(), before);
  EXPECT_EQ(kit.mouseHideCount(), page().showsMouseAtEnd ? 0 : 1);
}

// No screen can be skipped: one close too few leaves the page waiting on its last box.
TEST_P(PageRunTest, WaitsOnEveryScreen) {
  Queue(term, GetParam().how, screenCount() - 1);
  EXPECT_THROW(GetParam().page.show(kit, GetParam().page.rules), ui::ScriptExhausted);
  ASSERT_EQ(static_cast<int>(term.seen().size()), screenCount());
  ExpectScreenShown(term.seen().back(), page().screens.back(), screenCount() - 1);
}

INSTANTIATE_TEST_SUITE_P(AllPages, PageRunTest, ::testing::ValuesIn(AllRuns()),
                         [](const auto& run) {
                           return std::string(run.param.page.name) + "_" + run.param.howName;
                         });

struct TitleCase {
  void (*show)(ui::Kit&, RuleSet);
  int row;
  int col;
  const char* title;
};

// The title stands on the first row of the first box, moved in by its leading blanks,
// under either rules.
TEST(InstructionPageTitles, ShowOnTheFirstScreen) {
  const std::vector<TitleCase> cases = {
      {ShowGeneralInstructions, 3, 5 + 23, "GENERAL INSTRUCTIONS"},
      {ShowAgeDataInstructions, 4, 5 + 22, "Age Data Input Requirements"},
      {ShowBenefitBaseInstructions, 5, 5 + 14, "SOCIAL SECURITY MONTHLY BENEFITS"},
      {ShowInterestInstructions, 5, 5 + 27, "INTEREST"},
      {ShowEarnedIncomeInstructions, 5, 5 + 13, "INFO - EARNED INCOME"},
      {ShowTaxInstructions, 3, 5 + 15, "TAXES YOU PAY ON SOCIAL SECURITY INCOME"},
      {ShowLogicEquations, 4, 5 + 22, "INFO - LOGIC / EQUATIONS"},
      {ShowOnlineHelp, 8, 11 + 23, "HELP!"},
  };
  for (const RuleSetData& rules : AllRuleSets()) {
    for (const TitleCase& c : cases) {
      ui::ScriptedTerminal term;
      ui::Kit kit(term);
      // With no key queued the page stops at its first box, which stays on the screen.
      EXPECT_THROW(c.show(kit, rules.rules), ui::ScriptExhausted);
      EXPECT_TRUE(term.Shows(c.row, c.col, c.title)) << c.title;
    }
  }
}

struct RuleTextCase {
  void (*show)(ui::Kit&, RuleSet);
  int screens;  // boxes to close before the one that holds the text
  const char* of1994;
  const char* of2026;
  const char* of2027;
};

// What a user reads on the screen tells which law, and which year's figures, it follows.
TEST(InstructionPageTitles, FiguresOnScreenFollowTheRules) {
  const std::vector<RuleTextCase> cases = {
      {ShowGeneralInstructions, 0, "which has long been 65", "which is 67", "which is 67"},
      {ShowAgeDataInstructions, 0, "anyone born after 1937", "The current year is 2026.",
       "The current year is 2027."},
      {ShowAgeDataInstructions, 0, "anyone born after 1937", "The age you reach in 2026",
       "The age you reach in 2027"},
      {ShowBenefitBaseInstructions, 1, "personal earnings and benefit", "82.5% of your PIA",
       "82.5% of your PIA"},
      {ShowEarnedIncomeInstructions, 0, "$930 a month", "$24,480 a year", "$25,560 a year"},
      {ShowEarnedIncomeInstructions, 0, "October 1993", "exempt amount of 2026",
       "exempt amount of 2027"},
      {ShowTaxInstructions, 0, "on a sliding scale", "$16,100", "$16,600"},
      {ShowTaxInstructions, 0, "on a sliding scale", "$2,050 single", "$2,100 single"},
      {ShowLogicEquations, 0, "Deductions - Exemptions", "seven brackets of 2026",
       "seven brackets of 2027"},
  };
  for (const RuleTextCase& c : cases) {
    const struct {
      RuleSet rules;
      const char* text;
    } expected[] = {
        {RuleSet::k1994, c.of1994}, {RuleSet::k2026, c.of2026}, {RuleSet::k2027, c.of2027}};
    for (const auto& shown : expected) {
      ui::ScriptedTerminal term;
      ui::Kit kit(term);
      term.Press(ui::Key::Enter, c.screens);
      EXPECT_THROW(c.show(kit, shown.rules), ui::ScriptExhausted);
      for (const auto& other : expected) {
        // The general and benefit pages state the same rules in every year of current law.
        if (std::string_view(other.text) == shown.text) {
          EXPECT_TRUE(term.Find(other.text)) << other.text;
        } else {
          EXPECT_FALSE(term.Find(other.text)) << other.text << " shown under " << shown.text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace velmora
