#include "kit_fixture.h"

namespace velmora::ui {
namespace {

class MenuBarTest : public KitTest {
 protected:
  void SetUp() override {
    kit.InitMenus();
    kit.SetMenuItem(1, 0, 1, "Files", 1);
    kit.SetMenuItem(1, 1, 1, "eXit", 2);
    kit.SetMenuItem(2, 0, 1, "Data Input", 1);
    kit.SetMenuItem(2, 1, 1, "Age Data", 1);
    kit.SetMenuItem(2, 2, 2, "Soc Sec Base", 1);
    kit.SetMenuItem(2, 3, 0, "Interest Rates", 1);
    kit.SetMenuItem(2, 4, 1, "Tax Information", 1);
    kit.SetMenuItem(5, 0, 1, "Help!", 1);
    kit.SetMenuItem(5, 1, 1, "On-line Help", 9);
    kit.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
    kit.LayoutMenuBar();
    kit.RedrawMenuBar();
  }
  // Runs one interaction and gives the (menu, item) chosen, or (0, 0).
  std::pair<int16_t, int16_t> Choose() {
    kit.ProcessMenuEvent();
    if (kit.PollMenu(2) != -1) return {0, 0};
    const int16_t menu = kit.PollMenu(0);
    return {menu, kit.PollMenu(1)};
  }
};

TEST_F(MenuBarTest, TitlesFromColumnThreeTwoBlanksApart) {
  EXPECT_EQ(Row(1, 1, 25), "  Files  Data Input  Help");
  EXPECT_EQ(kit.MenuTitleColumn(1), 3);
  EXPECT_EQ(kit.MenuTitleColumn(2), 10);
  EXPECT_EQ(kit.MenuTitleColumn(5), 22);
  EXPECT_EQ(AttrAt(1, 3), MakeAttribute(4, 7));  // hot key letter
  EXPECT_EQ(AttrAt(1, 4), MakeAttribute(0, 7));
}

TEST_F(MenuBarTest, FirstTitleIsHighlightedWhileTheBarWaits) {
  term.Press(Key::Esc);
  Choose();
  EXPECT_EQ(term.Attr(1, 4), MakeAttribute(15, 0));
  EXPECT_EQ(term.Attr(1, 3), MakeAttribute(12, 0));
  EXPECT_EQ(term.Attr(1, 11), MakeAttribute(0, 7));
}

TEST_F(MenuBarTest, WaysToChoose) {
  struct Case {
    std::vector<Event> keys;
    std::pair<int16_t, int16_t> choice;
  } cases[] = {
      {{Event::Character('f'), Event::Character('x')}, {1, 1}},
      {{Event::Character('D'), Event::Character('t')}, {2, 4}},
      {{Event::KeyPress(Key::Enter), Event::KeyPress(Key::Enter)}, {1, 1}},
      {{Event::KeyPress(Key::Right), Event::KeyPress(Key::Down), Event::KeyPress(Key::Down),
        Event::KeyPress(Key::Enter)},
       {2, 2}},
      // The disabled "Interest Rates" is passed over.
      {{Event::Character('d'), Event::KeyPress(Key::Down), Event::KeyPress(Key::Down),
        Event::KeyPress(Key::Enter)},
       {2, 4}},
      {{Event::Character('d'), Event::KeyPress(Key::Up), Event::KeyPress(Key::Enter)}, {2, 4}},
      {{Event::Character('d'), Event::KeyPress(Key::Right), Event::KeyPress(Key::Enter)}, {5, 1}},
      {{Event::KeyPress(Key::Left), Event::KeyPress(Key::Enter), Event::Character('h')}, {5, 1}},
      {{Event::KeyPress(Key::Alt, 'h'), Event::KeyPress(Key::Enter)}, {5, 1}},
      {{Event::Character('d'), Event::Character('i')}, {0, 0}},  // no choice of a disabled item
      {{Event::Character('d'), Event::KeyPress(Key::Esc)}, {0, 0}},
      {{Event::KeyPress(Key::Esc)}, {0, 0}},
      {{Event::Click(1, 12), Event::Click(4, 14)}, {2, 2}},
      {{Event::Click(1, 12), Event::Click(20, 40)}, {0, 0}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    for (const Event& e : c.keys) term.Push(e);
    if (c.choice.first == 0) term.Press(Key::Esc);  // an interaction left open ends here
    EXPECT_EQ(Choose(), c.choice);
    while (term.pending()) Choose();
  }
}

TEST_F(MenuBarTest, PullDownOpensUnderItsTitleAndShowsTheMark) {
  kit.SetColor(15, 1);
  kit.ClearScreen();
  kit.RedrawMenuBar();
  const Screen before = kit.screen();
  term.Type("d").Press(Key::Esc);
  Choose();
  EXPECT_EQ(term.Glyph(2, 9), 218);
  EXPECT_TRUE(term.Shows(3, 11, "Age Data"));
  EXPECT_EQ(term.Glyph(4, 10), 251);  // the mark of a marked item
  EXPECT_TRUE(term.Shows(4, 11, "Soc Sec Base"));
  EXPECT_EQ(term.Fore(5, 11), 8);  // a disabled item in dark grey
  EXPECT_TRUE(term.Shows(6, 11, "Tax Information"));
  // The cursor bar is on the first item, its hot key in light red.
  EXPECT_EQ(term.Attr(3, 12), MakeAttribute(15, 0));
  EXPECT_EQ(term.Attr(3, 11), MakeAttribute(12, 0));
  // Closing the pull-down gives back what it covered.
  EXPECT_EQ(kit.screen(), before);
}

TEST_F(MenuBarTest, StatesAbsentAndBackToEnabled) {
  kit.SetMenuItemState(2, 4, kItemAbsent);
  term.Type("d").Press(Key::Esc);
  Choose();
  EXPECT_FALSE(term.Find("Tax Information"));
  kit.SetMenuItemState(2, 4, kItemEnabled);
  EXPECT_EQ(kit.MenuItemState(2, 4), kItemEnabled);
}

TEST_F(MenuBarTest, TooLongABarStopsWithItsMessage) {
  for (int16_t m = 1; m <= 10; ++m) kit.SetMenuItem(m, 0, 1, "A rather long title", 1);
  try {
    kit.LayoutMenuBar();
    FAIL() << "no stop";
  } catch (const MenuBarTooLong& e) {
    EXPECT_EQ(e.message, "Menu bar longer than screen!  Cannot function!");
  }
}

// After "Help!" (columns 22 to 26) the next title starts in column 29; one of 52
// letters ends exactly in column 80, one of 53 would pass it.
TEST_F(MenuBarTest, ATitleMayEndInTheLastColumn) {
  kit.SetMenuItem(6, 0, 1, std::string(51, 'w') + "z", 1);
  kit.LayoutMenuBar();
  kit.RedrawMenuBar();
  EXPECT_EQ(kit.MenuTitleColumn(6), 29);
  EXPECT_EQ(GlyphAt(1, 80), 'z');
  kit.SetMenuItem(6, 0, 1, std::string(53, 'w'), 1);
  EXPECT_THROW(kit.LayoutMenuBar(), MenuBarTooLong);
}

TEST_F(MenuBarTest, MenuBarDuringADialogOfANonModalWindowOnly) {
  kit.OpenWindow(1, 4, 3, 23, 77, 0, 7, 0, 7, 0, 0, 0, 0, 0, 2, "");
  term.Alt('f').Press(Key::Enter);
  kit.RunDialog(0, 0);
  EXPECT_EQ(kit.DialogEvent(0), kEventMenuChoice);
  kit.RunDialog(0, 0);  // still pending: at once again
  EXPECT_EQ(kit.DialogEvent(0), kEventMenuChoice);
  EXPECT_EQ(kit.PollMenu(0), 1);
  EXPECT_EQ(kit.PollMenu(1), 1);
  // A menu given up with Esc leaves the dialog waiting for its own event.
  term.Alt('d').Press(Key::Esc).Press(Key::Down);
  kit.RunDialog(0, 0);
  EXPECT_EQ(kit.DialogEvent(0), kEventDown);
  // Over a modal window the Alt key is just a key.
  kit.OpenWindow(2, 10, 12, 11, 60, 0, 7, 0, 7, 15, 0, 0, 0, -1, 2, "");
  term.Alt('f');
  kit.RunDialog(0, 0);
  EXPECT_EQ(kit.DialogEvent(0), kEventOtherKey);
}

}  // namespace
}  // namespace velmora::ui
