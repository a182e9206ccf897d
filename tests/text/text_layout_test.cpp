#include "text/text_layout.h"

#include <gtest/gtest.h>

namespace velmora::text {
namespace {

using Rows = std::vector<std::string>;

TEST(TextLayout, EachModeAtWidthTen) {
  struct Case {
    int16_t mode;
    const char* line;
    Rows rows;
  } cases[] = {
      {1, "abcdefghijklmno", {"abcdefghij"}},
      {-1, "abc", {"abc"}},
      {2, "abcdefghijklmno", {"abcdefghij", "klmno"}},
      {3, "one two three four", {"one two", "three four"}},
      {3, "abcdefghijklmno pq", {"abcdefghij", "klmno pq"}},  // a long word breaks at the edge
      {3, "   lead in text", {"   lead in", "text"}},         // leading blanks stay
      {3, "", {""}},
      {3, " ", {" "}},
      {4, "mid", {"   mid"}},
      {4, "one two three", {" one two", "  three"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LayoutText(c.mode, c.line, 10), c.rows) << c.line;
}

TEST(TextLayout, FirstRowMayBeShorter) {
  EXPECT_EQ(LayoutRows(2, "abcdefg", 3, 10), (Rows{"abc", "defg"}));
  EXPECT_EQ(LayoutRows(3, "aa bb cc", 5, 10), (Rows{"aa bb", "cc"}));
}

TEST(TextLayout, SplitLinesAtBars) {
  EXPECT_EQ(SplitLines("a||b"), (Rows{"a", "", "b"}));
  EXPECT_EQ(SplitLines("|||||x|"), (Rows{"", "", "", "", "", "x", ""}));
  EXPECT_EQ(SplitLines("x"), (Rows{"x"}));
}

}  // namespace
}  // namespace velmora::text
