#include "views/text_window.h"

#include <gtest/gtest.h>

#include "ui/kit.h"
#include "ui/recording_terminal.h"

namespace velmora {
namespace {

using ui::Key;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

// The text of the window's first row of text (screen row 3, from column 3).
std::string FirstLine(const ui::Screen& screen) {
  std::string text = screen.Text(3, 3, 20);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

class TextWindowTest : public ::testing::Test {
 protected:
  // Shows the lines with the keys queued before, then Esc; the first line of every
  // frame, the last frame (after Esc) left out.
  std::vector<std::string> FirstLines(const std::vector<std::string>& lines) {
    term.Press(Key::Esc);
    ShowTextWindow(kit, "NUMBERS", lines);
    std::vector<std::string> firsts;
    for (const ui::Screen& frame : term.frames) firsts.push_back(FirstLine(frame));
    return firsts;
  }
  RecordingTerminal term;
  ui::Kit kit{term};
};

TEST_F(TextWindowTest, EveryScrollKeyMovesTheTextAndStopsAtBothEnds) {
  // 50 lines, 20 shown: the last page starts at line 31.
  term.Press(Key::Down)
      .Press(Key::PgDn)
      .Press(Key::End)
      .Press(Key::Down)
      .Press(Key::PgDn)
      .Press(Key::Up)
      .Press(Key::PgUp)
      .Press(Key::Home)
      .Press(Key::Up)
      .Press(Key::PgUp);
  EXPECT_EQ(
      FirstLines(Numbered(50)),
      (std::vector<std::string>{"line 1", "line 2", "line 22", "line 31", "line 31", "line 31",
                                "line 30", "line 10", "line 1", "line 1", "line 1"}));
}

TEST_F(TextWindowTest, PageShowsTitleLinesKeysAndPosition) {
  term.Press(Key::End);
  FirstLines(Numbered(50));
  const ui::Screen& first = term.frames.front();
  EXPECT_NE(first.Text(2).find(" NUMBERS "), std::string::npos);
  EXPECT_EQ(first.Text(3, 3, 8), "line 1  ");
  EXPECT_EQ(first.Text(22, 3, 8), "line 20 ");
  EXPECT_EQ(first.Text(23, 3, 8), std::string(8, ' '));
  EXPECT_EQ(first.Text(24, 3, 58), "Up/Down, PgUp/PgDn, Home/End scroll.  Enter or Esc leaves.");
  EXPECT_EQ(first.Text(24, 64, 16), "Lines 1-20 of 50");
  const ui::Screen& last = term.frames.back();
  EXPECT_EQ(last.Text(22, 3, 8), "line 50 ");
  EXPECT_EQ(last.Text(24, 63, 17), "Lines 31-50 of 50");
}

TEST_F(TextWindowTest, ShortTextDoesNotScroll) {
  term.Press(Key::Down).Press(Key::PgDn).Press(Key::End);
  EXPECT_EQ(FirstLines(Numbered(3)),
            (std::vector<std::string>{"line 1", "line 1", "line 1", "line 1"}));
  EXPECT_EQ(term.frames.back().Text(24, 66, 14), "Lines 1-3 of 3");
}

TEST_F(TextWindowTest, LongLinesBreakAtBlanksWithinTheWindow) {
  const std::string words = "word " + std::string(70, 'x') + " tail end";
  FirstLines({words, "next"});
  const ui::Screen& shown = term.frames.front();
  EXPECT_EQ(shown.Text(3, 3, 77), "word " + std::string(70, 'x') + "  ");
  EXPECT_EQ(shown.Text(4, 3, 9), "tail end ");
  EXPECT_EQ(shown.Text(5, 3, 5), "next ");
  // Nothing is drawn over the frame.
  EXPECT_EQ(shown.At(3, 80).ch, 179);
}

TEST_F(TextWindowTest, EnterOrEscLeavesWithTheScreenAsBefore) {
  for (Key leave : {Key::Enter, Key::Esc}) {
    kit.InitWindows();
    kit.SetColor(15, 1);
    kit.ClearScreen();
    kit.LocateCursor(10, 10);
    kit.PrintText("underneath", false);
    const ui::Screen before = kit.screen();
    term.Press(Key::PgDn).Press(leave);
    ShowTextWindow(kit, "T", Numbered(40));
    EXPECT_EQ(kit.screen(), before);
    EXPECT_EQ(term.pending(), 0u);
  }
}

TEST_F(TextWindowTest, PaintsFollowTheirLinesAndTheSettingsLineStays) {
  TextPage page{Numbered(50), {{0, 5, 1, ui::MakeAttribute(15, 2)}, {25, 0, 7, 0x30}}, "K key"};
  term.Press(Key::PgDn).Press(Key::Esc);
  ShowTextWindow(kit, "PAINTED", page);
  const ui::Screen& first = term.frames[0];
  EXPECT_EQ(first.At(3, 8).attr, ui::MakeAttribute(15, 2));  // "line 1", its "1"
  EXPECT_EQ(first.At(3, 7).attr, ui::MakeAttribute(0, 7));
  EXPECT_EQ(first.Text(23, 3, 5), "K key");
  // Line 26 on the second page (lines 21-40), its row 6; the paint goes no farther than
  // the text.
  const ui::Screen& second = term.frames[1];
  EXPECT_EQ(second.Text(8, 3, 7), "line 26");
  EXPECT_EQ(second.At(8, 3).attr, 0x30);
  EXPECT_EQ(second.At(8, 9).attr, 0x30);
  EXPECT_EQ(second.At(8, 10).attr, ui::MakeAttribute(0, 7));
  EXPECT_EQ(second.At(3, 8).attr, ui::MakeAttribute(0, 7));
  EXPECT_EQ(second.Text(23, 3, 5), "K key");
}

TEST_F(TextWindowTest, AKeyThatChangesThePageKeepsThePlace) {
  std::vector<char> keys;
  term.Press(Key::PgDn).Type("ab").Press(Key::Esc);
  ShowTextWindow(kit, "T", TextPage{Numbered(50), {}, ""},
                 [&keys](char key) -> std::optional<TextPage> {
                   keys.push_back(key);
                   if (key != 'a') return std::nullopt;
                   std::vector<std::string> lines = Numbered(25);
                   lines[5] = "changed";
                   return TextPage{lines, {}, "after a"};
                 });
  EXPECT_EQ(keys, (std::vector<char>{'a', 'b'}));
  // From line 21 of 50 to the last page of 25 lines, which starts at line 6.
  EXPECT_EQ(FirstLine(term.frames[1]), "line 21");
  EXPECT_EQ(FirstLine(term.frames[2]), "changed");
  EXPECT_EQ(term.frames[2].Text(23, 3, 7), "after a");
  EXPECT_EQ(FirstLine(term.frames[3]), "changed");
}

TEST(TextLinesTest, SplitsAtLineEnds) {
  EXPECT_EQ(TextLines("a\nb\n\nc\n"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(TextLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(TextLines("").empty());
}

}  // namespace
}  // namespace velmora
