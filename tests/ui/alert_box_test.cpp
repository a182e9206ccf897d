#include "kit_fixture.h"

namespace velmora::ui {
namespace {

class AlertBoxTest : public KitTest {
 protected:
  int16_t TitleBox() {
    return kit.AlertBox(4, "VELMORA||Use Tab key to highlight selection, then press Enter.", 13, 6,
                        20, 74, "Color", "Monochrome", "Exit");
  }
};

TEST_F(AlertBoxTest, LayoutTextSeparatorAndButtonsSpreadOnTheLastRow) {
  term.Press(Key::Enter);
  TitleBox();
  // What the user saw while the box waited.
  EXPECT_TRUE(term.Shows(13, 37, "VELMORA"));
  EXPECT_EQ(term.Text(14, 6, 69), std::string(69, ' '));
  EXPECT_TRUE(term.Find("Use Tab key to highlight selection, then press Enter."));
  EXPECT_EQ(term.Glyph(19, 5), 199);
  EXPECT_EQ(term.Glyph(19, 40), 196);
  EXPECT_EQ(term.Glyph(19, 75), 182);
  int row = 0, color = 0, mono = 0, exit = 0;
  ASSERT_TRUE(term.Find("< Color >", &row, &color));
  EXPECT_EQ(row, 20);
  ASSERT_TRUE(term.Find("< Monochrome >", &row, &mono));
  ASSERT_TRUE(term.Find("< Exit >", &row, &exit));
  EXPECT_LT(color, mono);
  EXPECT_LT(mono, exit);
  // Even spacing: the gaps before, between and after differ by at most a cell or two.
  const int gap1 = color - 6, gap2 = mono - (color + 9), gap3 = exit - (mono + 14);
  const int gap4 = 74 - (exit + 8 - 1);
  EXPECT_LE(std::max({gap1, gap2, gap3}) - std::min({gap1, gap2, gap3}), 1);
  EXPECT_LE(std::abs(gap4 - gap1), 4);
  // The first button starts highlighted in reverse video; the box is black on light grey.
  EXPECT_EQ(term.Attr(20, color), 0x07);
  EXPECT_EQ(term.Attr(20, mono), 0x70);
  EXPECT_EQ(term.Attr(13, 37), 0x70);
}

TEST_F(AlertBoxTest, KeysChooseAButton) {
  struct Case {
    std::vector<Event> keys;
    int16_t result;
  } cases[] = {
      {{Event::KeyPress(Key::Enter)}, 1},
      {{Event::KeyPress(Key::Tab), Event::KeyPress(Key::Enter)}, 2},
      {{Event::KeyPress(Key::Tab), Event::KeyPress(Key::Tab), Event::Character(' ')}, 3},
      {{Event::KeyPress(Key::Tab), Event::KeyPress(Key::Tab), Event::KeyPress(Key::Tab),
        Event::KeyPress(Key::Enter)},
       1},
      {{Event::KeyPress(Key::BackTab), Event::KeyPress(Key::Enter)}, 3},
      {{Event::Character('x'), Event::KeyPress(Key::Down), Event::KeyPress(Key::Esc)}, 0},
  };
  for (const Case& c : cases) {
    for (const Event& e : c.keys) term.Push(e);
    EXPECT_EQ(TitleBox(), c.result);
  }
}

TEST_F(AlertBoxTest, ClickOnAButtonChoosesIt) {
  term.Press(Key::Tab);  // a key first, so the box is shown before the click is found
  int row = 0, col = 0;
  try {
    TitleBox();
  } catch (const ScriptExhausted&) {
  }
  ASSERT_TRUE(term.Find("< Exit >", &row, &col));
  kit.CloseWindow(0);
  term.Click(row, col + 3);
  EXPECT_EQ(TitleBox(), 3);
  term.Click(5, 5).Click(row, col);  // a click off the buttons does nothing
  EXPECT_EQ(TitleBox(), 3);
}

TEST_F(AlertBoxTest, EscPicksCancelWhenThereIsOne) {
  term.Press(Key::Esc);
  EXPECT_EQ(kit.AlertBox(3, "Sure?", 8, 10, 14, 70, "Go", "Cancel", ""), 2);
}

TEST_F(AlertBoxTest, AllLabelsEmptyGiveOneOkButton) {
  term.Press(Key::Enter);
  EXPECT_EQ(kit.AlertBox(3, "Note", 8, 10, 14, 70, "", "", ""), 1);
  EXPECT_TRUE(term.Find("< OK >"));
}

TEST_F(AlertBoxTest, NoButtonForAnEmptyLabel) {
  term.Press(Key::Tab).Press(Key::Enter);
  EXPECT_EQ(kit.AlertBox(3, "x", 8, 10, 14, 70, "", "Second", "Third"), 3);
  EXPECT_FALSE(term.Find("<  >"));
}

TEST_F(AlertBoxTest, NoRoomReturnsZeroAndDrawsNothing) {
  const Screen before = kit.screen();
  EXPECT_EQ(kit.AlertBox(3, "x", 1, 10, 14, 70, "OK", "", ""), 0);            // over the menu bar
  EXPECT_EQ(kit.AlertBox(3, "x", 8, 10, 9, 70, "OK", "", ""), 0);             // no text row
  EXPECT_EQ(kit.AlertBox(3, "x", 8, 10, 14, 20, "A long label", "", ""), 0);  // buttons too wide
  EXPECT_EQ(kit.screen(), before);
}

TEST_F(AlertBoxTest, LinesSplitAtBarsAndTheBoxRestoresTheScreen) {
  kit.SetColor(15, 1);
  kit.ClearScreen();
  const Screen before = kit.screen();
  term.Press(Key::Enter);
  kit.AlertBox(1, "|||||    Please be sure|||", 6, 5, 21, 75, "Yes. Continue",
               "Return to Main Menu", "");
  EXPECT_TRUE(term.Shows(11, 5, "    Please be sure"));
  EXPECT_EQ(kit.screen(), before);
}

TEST_F(AlertBoxTest, TextPastTheLastTextRowIsDropped) {
  term.Press(Key::Enter);
  kit.AlertBox(1, "a|b|c|d|e", 8, 10, 11, 70, "OK", "", "");  // two text rows
  EXPECT_TRUE(term.Shows(8, 10, "a"));
  EXPECT_TRUE(term.Shows(9, 10, "b"));
  EXPECT_FALSE(term.Find("c"));
}

}  // namespace
}  // namespace velmora::ui
