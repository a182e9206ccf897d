#include "text/quoted_text.h"

#include <gtest/gtest.h>

namespace velmora::text {
namespace {

TEST(QuotedText, EscapesWhatCouldDriveTheTerminalOrBreakTheLine) {
  struct Case {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"currentAge", "currentAge"},
      {"\x1b]2;PWNED\x07\x1b[2J", "\\u001b]2;PWNED\\u0007\\u001b[2J"},
      {"one\ntwo\r", "one\\u000atwo\\u000d"},
      {"del\x7f", "del\\u007f"},
      {"\xc2\x9b"
       "31m",
       "\\u009b31m"},  // the one-character CSI of C1
      {"\xff", "\\xff"},
      {"\xa3", "\\xa3"},                    // a Latin-1 pound sign
      {"\xc3", "\\xc3"},                    // a sequence cut short
      {"\xc0\xaf", "\\xc0\\xaf"},           // an overlong slash
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
      {"\xc2\xa3 caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
       "\xc2\xa3 caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"a\\u001b", "a\\\\u001b"},  // a backslash in the text is not taken for an escape
      {std::string("nul\0end", 7), "nul\\u0000end"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapedText(c.text), c.escaped) << c.escaped;
}

TEST(QuotedText, PutsTheEscapedTextBetweenQuotes) {
  EXPECT_EQ(QuotedText("lp:\n"), "'lp:\\u000a'");
  EXPECT_EQ(QuotedText(""), "''");
}

}  // namespace
}  // namespace velmora::text
