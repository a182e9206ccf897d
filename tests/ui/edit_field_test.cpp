#include "kit_fixture.h"
#include "ui/entry_box.h"

namespace velmora::ui {
namespace {

class EditFieldTest : public KitTest {
 protected:
  std::string Edit(const std::vector<Event>& keys, int16_t* kind = nullptr) {
    kit.OpenWindow(2, 17, 12, 18, 67, 0, 7, 0, 7, 15, 0, 0, 0, -1, 2, "");
    kit.AddEditField(1, "", 2, 23, 0, 7, 25, 24);
    for (const Event& e : keys) term.Push(e);
    kit.RunDialog(0, 1);
    if (kind) *kind = kit.DialogEvent(0);
    std::string text = kit.ReadEditField(1);
    kit.CloseWindow(2);
    return text;
  }
  static std::vector<Event> Typed(std::string_view text, std::vector<Event> after) {
    std::vector<Event> keys;
    for (char c : text) keys.push_back(Event::Character(c));
    keys.insert(keys.end(), after.begin(), after.end());
    return keys;
  }
};

TEST_F(EditFieldTest, EditingKeys) {
  const Event enter = Event::KeyPress(Key::Enter);
  struct Case {
    std::vector<Event> keys;
    std::string text;
  } cases[] = {
      {Typed("64", {enter}), "64"},
      {Typed("645", {Event::KeyPress(Key::Backspace), enter}), "64"},
      {Typed("645", {Event::KeyPress(Key::Left), Event::KeyPress(Key::Left),
                     Event::KeyPress(Key::Del), enter}),
       "65"},
      {Typed("45", {Event::KeyPress(Key::Home), Event::Character('6'), enter}), "645"},
      {Typed("64",
             {Event::KeyPress(Key::Home), Event::KeyPress(Key::End), Event::Character('5'), enter}),
       "645"},
      {Typed("64",
             {Event::KeyPress(Key::Home), Event::KeyPress(Key::Ins), Event::Character('7'), enter}),
       "74"},
      {Typed("", {Event::KeyPress(Key::Backspace), Event::KeyPress(Key::Del), enter}), ""},
      {Typed("1234567890123456789012345678", {enter}), "123456789012345678901234"},  // at most 24
  };
  for (const Case& c : cases) EXPECT_EQ(Edit(c.keys), c.text);
}

TEST_F(EditFieldTest, TypedTextIsShownInTheFieldWithTheCursorAfterIt) {
  term.Type("3.25");
  try {
    Edit({});
  } catch (const ScriptExhausted&) {
  }
  // Interior starts at column 12; the field at window column 23 is screen column 34.
  EXPECT_TRUE(term.Shows(18, 34, "3.25"));
  EXPECT_TRUE(term.cursor().visible);
  EXPECT_EQ(term.cursor().row, 18);
  EXPECT_EQ(term.cursor().col, 38);
}

TEST_F(EditFieldTest, AnyEndingKeyReturnsTheTypedText) {
  const std::pair<Key, int16_t> endings[] = {
      {Key::Enter, kEventEnter}, {Key::Tab, kEventTab}, {Key::BackTab, kEventShiftTab},
      {Key::Esc, kEventEsc},     {Key::Up, kEventUp},   {Key::Down, kEventDown}};
  for (const auto& [key, kind] : endings) {
    int16_t got = 0;
    EXPECT_EQ(Edit(Typed("64", {Event::KeyPress(key)}), &got), "64");
    EXPECT_EQ(got, kind);
  }
}

TEST_F(EditFieldTest, EntryBoxShowsThePromptAndRestoresTheScreen) {
  kit.SetColor(15, 1);
  kit.ClearScreen();
  const Screen before = kit.screen();
  term.Type("64").Press(Key::Esc);
  EXPECT_EQ(ReadEntryText(kit, 17, 18, 67, "Enter data and/or press ENTER if correct "), "64");
  EXPECT_TRUE(term.Shows(17, 16, "Enter data and/or press ENTER if correct "));
  EXPECT_EQ(term.Glyph(16, 11), 201);
  EXPECT_EQ(kit.screen(), before);
  term.Press(Key::Esc);
  EXPECT_EQ(ReadEntryText(kit, 17, 18, 67, "x"), "");
  kit.Present();
  EXPECT_FALSE(term.cursor().visible);
}

TEST_F(EditFieldTest, DialogWithoutAFieldReportsOneEvent) {
  kit.OpenWindow(1, 4, 3, 23, 77, 0, 7, 0, 7, 0, 0, 0, 0, 0, 2, "");
  const std::pair<Event, int16_t> events[] = {
      {Event::KeyPress(Key::Enter), kEventEnter}, {Event::KeyPress(Key::Esc), kEventEsc},
      {Event::KeyPress(Key::Up), kEventUp},       {Event::KeyPress(Key::Down), kEventDown},
      {Event::KeyPress(Key::Left), kEventLeft},   {Event::KeyPress(Key::Right), kEventRight},
      {Event::KeyPress(Key::Tab), kEventTab},     {Event::KeyPress(Key::BackTab), kEventShiftTab},
      {Event::KeyPress(Key::Home), kEventHome},   {Event::KeyPress(Key::PgDn), kEventPgDn},
      {Event::Character('a'), kEventOtherKey},    {Event::Click(10, 10), kEventClick},
  };
  for (const auto& [event, kind] : events) {
    term.Resize(30, 100).Push(event);  // a resize alone is no event
    kit.RunDialog(0, 0);
    EXPECT_EQ(kit.DialogEvent(0), kind);
    // Only a printable key has a character; the next event forgets it.
    EXPECT_EQ(kit.DialogEvent(2), event.key == Key::Char ? 'a' : 0);
  }
}

}  // namespace
}  // namespace velmora::ui
