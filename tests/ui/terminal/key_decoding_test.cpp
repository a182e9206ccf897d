#include "ui/terminal/key_decoding.h"

#include <gtest/gtest.h>

#include <deque>

#include "ui/terminal/curses_wide.h"

namespace velmora::ui {
namespace {

TEST(DecodeCursesKey, KnownKeys) {
  const struct {
    int code;
    bool isKeyCode;
    Key key;
  } cases[] = {
      {KEY_UP, true, Key::Up},
      {KEY_DOWN, true, Key::Down},
      {KEY_LEFT, true, Key::Left},
      {KEY_RIGHT, true, Key::Right},
      {KEY_HOME, true, Key::Home},
      {KEY_END, true, Key::End},
      {KEY_PPAGE, true, Key::PgUp},
      {KEY_NPAGE, true, Key::PgDn},
      {KEY_DC, true, Key::Del},
      {KEY_IC, true, Key::Ins},
      {KEY_BTAB, true, Key::BackTab},
      {KEY_ENTER, true, Key::Enter},
      {KEY_BACKSPACE, true, Key::Backspace},
      {KEY_F(10), true, Key::F10},
      {KEY_A1, true, Key::Home},
      {KEY_C3, true, Key::PgDn},
      {'\n', false, Key::Enter},
      {'\r', false, Key::Enter},
      {'\t', false, Key::Tab},
      {27, false, Key::Esc},
      {127, false, Key::Backspace},
      {8, false, Key::Backspace},
  };
  for (const auto& c : cases) {
    const std::optional<Event> event = DecodeCursesKey(c.code, c.isKeyCode);
    ASSERT_TRUE(event) << c.code;
    EXPECT_EQ(event->type, Event::Type::Key);
    EXPECT_EQ(event->key, c.key) << c.code;
  }
}

TEST(DecodeCursesKey, PrintableCharactersIncludingSpace) {
  for (int ch : {' ', 'a', 'Z', '5', '.', '-', '~', '$'}) {
    const std::optional<Event> event = DecodeCursesKey(ch, false);
    ASSERT_TRUE(event) << ch;
    EXPECT_EQ(event->key, Key::Char);
    EXPECT_EQ(event->ch, ch);
  }
}

// A key code and a character may have the same number: KEY_DOWN is 258, and 'A' must
// not be taken for a key code.
TEST(DecodeCursesKey, UnknownKeysArePassedOver) {
  for (int code : {KEY_F(1), KEY_F(5), KEY_F(12), KEY_SLEFT, KEY_B2, int{'A'}, 0}) {
    EXPECT_FALSE(DecodeCursesKey(code, true)) << code;
  }
  for (int code : {0, 1, 3, 26, 28, 31, 0xE9, 0x263A}) {
    EXPECT_FALSE(DecodeCursesKey(code, false)) << code;
  }
}

// The keys that follow an Esc, as the terminal's short wait would deliver them.
class AfterEscape : public ::testing::Test {
 protected:
  EscapeDecoding Decode(std::deque<RawKey> following) {
    following_ = std::move(following);
    return DecodeAfterEscape([this]() -> std::optional<RawKey> {
      if (following_.empty()) return std::nullopt;
      const RawKey key = following_.front();
      following_.pop_front();
      return key;
    });
  }
  static RawKey Ch(int c) { return RawKey{c, false}; }
  std::deque<RawKey> following_;
};

TEST_F(AfterEscape, EscAloneIsEsc) {
  const EscapeDecoding d = Decode({});
  ASSERT_TRUE(d.event);
  EXPECT_EQ(d.event->key, Key::Esc);
  EXPECT_FALSE(d.unread);
}

TEST_F(AfterEscape, LetterOrDigitIsAltInLowerCase) {
  for (int ch : {'f', 'F', '3'}) {
    const EscapeDecoding d = Decode({Ch(ch)});
    ASSERT_TRUE(d.event) << ch;
    EXPECT_EQ(d.event->key, Key::Alt);
    EXPECT_EQ(d.event->ch, std::tolower(ch));
    EXPECT_FALSE(d.unread);
  }
}

TEST_F(AfterEscape, UnknownSequenceIsPassedOverWithoutTouchingTheNextKey) {
  // Ctrl+Up on a terminal curses does not know: Esc [ 1 ; 5 A, then a typed x.
  const EscapeDecoding d = Decode({Ch('['), Ch('1'), Ch(';'), Ch('5'), Ch('A'), Ch('x')});
  EXPECT_FALSE(d.event);
  EXPECT_FALSE(d.unread);
  ASSERT_EQ(following_.size(), 1u);
  EXPECT_EQ(following_.front().code, 'x');

  const EscapeDecoding ss3 = Decode({Ch('O'), Ch('P')});  // F1 as SS3
  EXPECT_FALSE(ss3.event);
  EXPECT_TRUE(following_.empty());
}

TEST_F(AfterEscape, KeyThatCannotBelongToItIsKeptForTheNextEvent) {
  for (RawKey next : {RawKey{KEY_UP, true}, RawKey{KEY_RESIZE, true}, Ch(27)}) {
    const EscapeDecoding d = Decode({next});
    ASSERT_TRUE(d.event);
    EXPECT_EQ(d.event->key, Key::Esc);
    ASSERT_TRUE(d.unread);
    EXPECT_EQ(d.unread->code, next.code);
    EXPECT_EQ(d.unread->isKeyCode, next.isKeyCode);
  }
  const EscapeDecoding cut = Decode({Ch('['), Ch('1'), RawKey{KEY_RESIZE, true}});
  EXPECT_FALSE(cut.event);
  ASSERT_TRUE(cut.unread);
  EXPECT_EQ(cut.unread->code, KEY_RESIZE);
}

TEST_F(AfterEscape, OtherCombinationsArePassedOver) {
  for (int ch : {int{' '}, int{'\n'}, int{'-'}, 0xE9}) EXPECT_FALSE(Decode({Ch(ch)}).event) << ch;
}

// Bytes that are no UTF-8 (or no ASCII) are passed over one by one; the keys after them
// arrive as if they had not been there.
TEST(DecodeBytes, InvalidBytesAreDroppedAndDecodingGoesOn) {
  using Events = std::vector<Event>;
  const Event six = Event::Character('6'), four = Event::Character('4');
  const Event enter = Event::KeyPress(Key::Enter), esc = Event::KeyPress(Key::Esc);
  const struct {
    std::string bytes;
    Events events;
  } cases[] = {
      {"64\r", {six, four, enter}},
      {"\xff"
       "64",
       {six, four}},
      {"6\xa3"
       "4",
       {six, four}},  // a Latin-1 pound sign
      {"\xc3"
       "64",
       {six, four}},  // a lead byte without its follower
      {"\xc3\xa9"
       "6",
       {six}},  // a character beyond ASCII
      {"\xe2\x82"
       "\r",
       {enter}},  // a sequence cut short
      {"\x1b\xff"
       "6",
       {six}},  // Esc with a byte that is no key
      {"\x1b[1;2\xff"
       "6",
       {six}},                // a sequence broken by one
      {"\x1b[99~4", {four}},  // an unknown key's sequence
      {"\x1b", {esc}},
      {"\x1b\x1b", {esc, esc}},
      {"\x1b[2\r", {enter}},  // a sequence cut off by Enter
      {"\x1bO\xff"
       "6",
       {six}},
      {std::string("\0"
                   "6",
                   2),
       {six}},
  };
  for (const auto& c : cases) {
    const Events got = DecodeBytes(c.bytes);
    ASSERT_EQ(got.size(), c.events.size()) << c.bytes;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].key, c.events[i].key) << c.bytes;
      EXPECT_EQ(got[i].ch, c.events[i].ch) << c.bytes;
    }
  }
}

}  // namespace
}  // namespace velmora::ui
