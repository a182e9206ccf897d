#include "ui/terminal/screen_text.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

void Put(Screen& screen, int row, int col, std::string_view text) {
  for (char c : text) screen.At(row, col++).ch = static_cast<uint8_t>(c);
}

TEST(ScreenAsText, KeepsTheLayoutWithoutTrailingBlanks) {
  Screen screen;
  Put(screen, 10, 14, "Thank you for using the Velmora");
  Put(screen, 20, 5, "Exiting to DOS");
  const std::string text = ScreenAsText(screen, true);
  EXPECT_EQ(text, std::string(9, '\n') + std::string(13, ' ') +
                      "Thank you for using the Velmora\n" + std::string(9, '\n') +
                      "    Exiting to DOS\n");
}

TEST(ScreenAsText, BlankCodesCountAsBlanks) {
  Screen screen;
  for (Cell& cell : screen.cells) cell.ch = 0;
  Put(screen, 1, 1, "a");
  screen.At(1, 3).ch = 255;
  screen.At(2, 80).ch = 255;
  EXPECT_EQ(ScreenAsText(screen, true), "a\n");
  EXPECT_EQ(ScreenAsText(Screen{}, true), "");
}

TEST(ScreenAsText, GlyphsAsUtf8OrAscii) {
  Screen screen;
  screen.At(1, 1).ch = 201;
  screen.At(1, 2).ch = 205;
  screen.At(1, 3).ch = 187;
  screen.At(2, 1).ch = 0;
  screen.At(2, 2).ch = 250;
  screen.At(25, 80).ch = 'x';
  const std::string utf8 = ScreenAsText(screen, true);
  EXPECT_EQ(utf8.substr(0, utf8.find('\n', 12) + 1), "╔═╗\n ·\n");
  const std::string ascii = ScreenAsText(screen, false);
  EXPECT_EQ(ascii, "+=+\n .\n" + std::string(22, '\n') + std::string(79, ' ') + "x\n");
}

}  // namespace
}  // namespace velmora::ui
