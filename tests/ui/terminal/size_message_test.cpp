#include "ui/terminal/size_message.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

TEST(TerminalTooSmallMessage, NamesTheSizeNeededAndTheSizeSeen) {
  EXPECT_EQ(TerminalTooSmallMessage(24, 80),
            "Velmora needs a terminal of at least 80 x 25; this one is 80 x 24. "
            "Please enlarge it.");
}

TEST(WrapAtBlanks, BreaksBetweenWords) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(WrapAtBlanks("one two three", 80), Lines{"one two three"});
  EXPECT_EQ(WrapAtBlanks("one two three", 7), (Lines{"one two", "three"}));
  EXPECT_EQ(WrapAtBlanks("one two three", 6), (Lines{"one", "two", "three"}));
  EXPECT_EQ(WrapAtBlanks("a enlargement b", 4), (Lines{"a", "enla", "rgem", "ent", "b"}));
  EXPECT_EQ(WrapAtBlanks("x", 0), Lines{});
  for (const std::string& line : WrapAtBlanks(TerminalTooSmallMessage(10, 20), 20)) {
    EXPECT_LE(line.size(), 20u) << line;
  }
}

}  // namespace
}  // namespace velmora::ui
