#include "kit_fixture.h"

namespace velmora::ui {
namespace {

class WindowTest : public KitTest {
 protected:
  void OpenBox(int16_t handle, int16_t r1, int16_t c1, int16_t r2, int16_t c2, int16_t border = 2,
               std::string_view title = "") {
    kit.OpenWindow(handle, r1, c1, r2, c2, 0, 7, 0, 7, 15, 0, 0, 0, 0, border, title);
  }
  void FillScreen(char ch) {
    kit.SetColor(15, 1);
    kit.ClearScreen();
    for (int r = 1; r <= kScreenRows; ++r) {
      kit.LocateCursor(r, 1);
      kit.PrintText(std::string(kScreenCols, ch), false);
    }
  }
};

TEST_F(WindowTest, DoubleFrameShadowAndTitleCentredOnTheTopBorder) {
  FillScreen('.');
  OpenBox(3, 6, 10, 20, 70, 2, "Social Security Wages Data");
  // Frame corners sit one cell outside the interior.
  EXPECT_EQ(GlyphAt(5, 9), 201);
  EXPECT_EQ(GlyphAt(5, 71), 187);
  EXPECT_EQ(GlyphAt(21, 9), 200);
  EXPECT_EQ(GlyphAt(21, 71), 188);
  EXPECT_EQ(GlyphAt(12, 9), 186);
  EXPECT_EQ(GlyphAt(21, 40), 205);
  // Only the first 15 characters of the title are kept, centred.
  EXPECT_NE(Row(5).find(" Social Security "), std::string::npos);
  EXPECT_EQ(Row(5).find("Wages"), std::string::npos);
  const size_t at = Row(5).find("Social");
  const int left = static_cast<int>(at) - 9, right = 71 - static_cast<int>(at + 15);
  EXPECT_LE(std::abs(left - right), 2);
  // Interior is blank in the text colours.
  EXPECT_EQ(Row(12, 10, 61), std::string(61, ' '));
  EXPECT_EQ(AttrAt(12, 10), MakeAttribute(0, 7));
  // The shadow darkens two columns to the right and one row below, keeping characters.
  EXPECT_EQ(AttrAt(10, 72), 0x08);
  EXPECT_EQ(AttrAt(10, 73), 0x08);
  EXPECT_EQ(GlyphAt(10, 72), '.');
  EXPECT_EQ(AttrAt(22, 30), 0x08);
  EXPECT_EQ(AttrAt(10, 74), MakeAttribute(15, 1));
}

TEST_F(WindowTest, SingleLineBorderAndNoBorder) {
  OpenBox(1, 5, 5, 8, 20, 1);
  EXPECT_EQ(GlyphAt(4, 4), 218);
  EXPECT_EQ(GlyphAt(4, 10), 196);
  EXPECT_EQ(GlyphAt(6, 4), 179);
  kit.CloseWindow(1);
  FillScreen('x');
  OpenBox(1, 5, 5, 8, 20, 0);
  EXPECT_EQ(GlyphAt(4, 4), 'x');
  EXPECT_EQ(GlyphAt(5, 5), ' ');
}

TEST_F(WindowTest, InteriorOutsideRows3To24OrColumns2To79IsIgnored) {
  FillScreen('.');
  const Screen before = kit.screen();
  struct Box {
    int16_t r1, c1, r2, c2;
  } bad[] = {{2, 5, 10, 20}, {5, 1, 10, 20}, {5, 5, 25, 20}, {5, 5, 10, 80}, {10, 5, 5, 20}};
  for (const Box& b : bad) {
    OpenBox(1, b.r1, b.c1, b.r2, b.c2);
    EXPECT_FALSE(kit.IsWindowOpen(1));
    EXPECT_EQ(kit.screen(), before);
  }
  OpenBox(1, 3, 2, 24, 79, 1);
  EXPECT_TRUE(kit.IsWindowOpen(1));
}

TEST_F(WindowTest, ClosingRestoresTheScreenInAnyOrder) {
  FillScreen('.');
  const Screen before = kit.screen();
  OpenBox(6, 3, 2, 24, 79, 1, "COMPARISON");
  kit.PrintInWindow(1, "outer text");
  OpenBox(2, 7, 2, 24, 79, 2);
  kit.PrintInWindow(1, "inner text");
  kit.CloseWindow(6);  // the outer window first, as the comparison table does
  EXPECT_NE(Row(7).find("inner text"), std::string::npos);
  kit.CloseWindow(2);
  EXPECT_EQ(kit.screen(), before);

  OpenBox(1, 5, 5, 10, 30);
  OpenBox(2, 8, 20, 15, 60);
  OpenBox(3, 12, 10, 20, 40);
  kit.CloseWindow(0);
  EXPECT_EQ(kit.screen(), before);
}

TEST_F(WindowTest, TheLastOpenedWindowStillOpenTakesTheCalls) {
  OpenBox(1, 5, 5, 10, 30);
  OpenBox(2, 12, 5, 16, 30);
  kit.CloseWindow(2);
  kit.LocateInWindow(2, 3);
  kit.PrintInWindow(1, "here");
  EXPECT_EQ(Row(6, 7, 4), "here");
}

TEST_F(WindowTest, PrintModes) {
  OpenBox(1, 5, 11, 9, 20);  // 10 columns, 5 rows
  kit.LocateInWindow(1, 3);
  kit.PrintInWindow(1, "abcdefghijkl");  // what fits, then the next row
  EXPECT_EQ(Row(5, 11, 10), "  abcdefgh");
  kit.PrintInWindow(-1, "12");  // stays after the text
  kit.PrintInWindow(-1, "34");
  EXPECT_EQ(Row(6, 11, 10), "1234      ");
  kit.LocateInWindow(3, 8);
  kit.PrintInWindow(2, "abcdefg");  // wraps at the edge
  EXPECT_EQ(Row(7, 11, 10), "       abc");
  EXPECT_EQ(Row(8, 11, 10), "defg      ");
  kit.ClearWindow();
  kit.PrintInWindow(3, "one two three four");  // wraps at blanks
  EXPECT_EQ(Row(5, 11, 10), "one two   ");
  EXPECT_EQ(Row(6, 11, 10), "three four");
  kit.PrintInWindow(4, "mid");
  EXPECT_EQ(Row(7, 11, 10), "   mid    ");
}

TEST_F(WindowTest, ModeOneScrollsAtTheBottom) {
  OpenBox(1, 5, 11, 7, 20);  // 3 rows
  for (const char* line : {"one", "two", "three", "four"}) kit.PrintInWindow(1, line);
  EXPECT_EQ(Row(5, 11, 5), "three");
  EXPECT_EQ(Row(6, 11, 5), "four ");
  EXPECT_EQ(Row(7, 11, 5), "     ");
}

TEST_F(WindowTest, PaintAttributeRecoloursAndKeepsCharacters) {
  OpenBox(1, 4, 3, 23, 77);
  kit.LocateInWindow(4, 33);
  kit.PrintInWindow(1, "RETURN TO MAIN MENU");
  kit.PaintAttribute(7, 35, 7, 53, 7);
  EXPECT_EQ(Row(7, 35, 19), "RETURN TO MAIN MENU");
  EXPECT_EQ(AttrAt(7, 35), 7);
  EXPECT_EQ(AttrAt(7, 53), 7);
  EXPECT_EQ(AttrAt(7, 54), 112);
  kit.PaintAttribute(3, 4, 24, 75, 112);
  EXPECT_EQ(AttrAt(7, 35), 112);
}

TEST_F(WindowTest, DirectOutputUsesTheColoursOfTheLastWindowPrint) {
  OpenBox(4, 4, 5, 22, 75);
  kit.PrintInWindow(2, "label");
  kit.LocateCursor(7, 60);
  kit.PrintText(" 62 ", true);
  EXPECT_EQ(Row(7, 60, 4), " 62 ");
  EXPECT_EQ(AttrAt(7, 61), MakeAttribute(0, 7));
}

}  // namespace
}  // namespace velmora::ui
