// Edit fields and the one-event dialog of the current window.
#include <algorithm>

#include "ui/kit.h"

namespace velmora::ui {

Event Kit::NextEvent() {
  // A resize needs nothing but a fresh copy of the screen.
  while (true) {
    Present();
    const Event e = terminal_.NextEvent();
    if (e.type != Event::Type::Resize) return e;
  }
}

void Kit::Present() {
  terminal_.Present(screen_, cursor_);
}

bool Kit::EscPressed() {
  Present();
  while (const std::optional<Event> e = terminal_.PollEvent()) {
    if (e->type == Event::Type::Key && e->key == Key::Esc) return true;
  }
  return false;
}

void Kit::Repaint() {
  Present();
  terminal_.Repaint();
}

void Kit::AddEditField(int16_t handle, std::string_view text, int16_t row, int16_t col,
                       int16_t fore, int16_t back, int16_t visibleLength, int16_t maxLength) {
  Window* w = Current();
  if (!w || handle < 1 || visibleLength < 1 || FindField(handle)) return;
  EditField f;
  f.handle = handle;
  f.maxLength = std::max<int>(0, maxLength);
  f.text = std::string(text.substr(0, std::min<size_t>(text.size(), f.maxLength)));
  f.row = w->row1 + row - 1;
  f.col = w->col1 + col - 1;
  f.visible = std::min<int>(visibleLength, w->col2 - f.col + 1);
  f.attr = (fore == 0 && back == 0) ? w->frameAttr : MakeAttribute(fore, back);
  f.cursor = static_cast<int>(f.text.size());
  if (f.row > w->row2 || f.visible < 1) return;
  w->fields.push_back(f);
  DrawEditField(w->fields.back());
}

Kit::EditField* Kit::FindField(int16_t handle) {
  Window* w = Current();
  if (!w) return nullptr;
  auto it = std::find_if(w->fields.begin(), w->fields.end(),
                         [&](const EditField& f) { return f.handle == handle; });
  return it == w->fields.end() ? nullptr : &*it;
}

const Kit::EditField* Kit::FindField(int16_t handle) const {
  return const_cast<Kit*>(this)->FindField(handle);
}

std::string Kit::ReadEditField(int16_t handle) const {
  const EditField* f = FindField(handle);
  return f ? f->text : std::string();
}

void Kit::RemoveEditField(int16_t handle) {
  Window* w = Current();
  if (!w) return;
  std::erase_if(w->fields, [&](const EditField& f) { return handle == 0 || f.handle == handle; });
}

void Kit::DrawEditField(const EditField& f) {
  for (int i = 0; i < f.visible; ++i) {
    const size_t at = static_cast<size_t>(f.scroll + i);
    const char ch = at < f.text.size() ? f.text[at] : ' ';
    screen_.At(f.row, f.col + i) = Cell{static_cast<uint8_t>(ch), f.attr};
  }
}

// Applies an editing key; false when the key is not one that edits.
bool Kit::EditKey(EditField& f, const Event& e) {
  const int length = static_cast<int>(f.text.size());
  switch (e.key) {
    case Key::Char:
      if (f.overwrite && f.cursor < length) {
        f.text[f.cursor++] = e.ch;
      } else if (length < f.maxLength) {
        f.text.insert(f.text.begin() + f.cursor++, e.ch);
      }
      return true;
    case Key::Backspace:
      if (f.cursor > 0) f.text.erase(--f.cursor, 1);
      return true;
    case Key::Del:
      if (f.cursor < length) f.text.erase(f.cursor, 1);
      return true;
    case Key::Left:
      f.cursor = std::max(0, f.cursor - 1);
      return true;
    case Key::Right:
      f.cursor = std::min(length, f.cursor + 1);
      return true;
    case Key::Home:
      f.cursor = 0;
      return true;
    case Key::End:
      f.cursor = length;
      return true;
    case Key::Ins:
      f.overwrite = !f.overwrite;
      return true;
    default:
      return false;
  }
}

int16_t Kit::EditUntilExit(EditField& f) {
  while (true) {
    f.cursor = std::clamp(f.cursor, 0, static_cast<int>(f.text.size()));
    if (f.cursor < f.scroll) f.scroll = f.cursor;
    if (f.cursor - f.scroll >= f.visible) f.scroll = f.cursor - f.visible + 1;
    DrawEditField(f);
    cursor_ = CursorState{true, f.row, f.col + f.cursor - f.scroll};
    const Event e = NextEvent();
    if (e.type != Event::Type::Key || EditKey(f, e)) continue;
    // Enter, Tab, Shift+Tab, Esc, Up and Down end the typing.
    const int16_t kind = KindOfKey(e);
    if (kind >= kEventEnter && kind <= kEventDown) {
      cursor_.visible = false;
      return kind;
    }
  }
}

int16_t Kit::KindOfKey(const Event& e) {
  switch (e.key) {
    case Key::Enter:
      return kEventEnter;
    case Key::Tab:
      return kEventTab;
    case Key::BackTab:
      return kEventShiftTab;
    case Key::Esc:
      return kEventEsc;
    case Key::Up:
      return kEventUp;
    case Key::Down:
      return kEventDown;
    case Key::Left:
      return kEventLeft;
    case Key::Right:
      return kEventRight;
    case Key::Home:
      return kEventHome;
    case Key::End:
      return kEventEnd;
    case Key::PgUp:
      return kEventPgUp;
    case Key::PgDn:
      return kEventPgDn;
    default:
      return kEventOtherKey;
  }
}

int16_t Kit::KindOfClick(const Event& e) const {
  const Window* w = Current();
  if (w) {
    for (const EditField& f : w->fields) {
      if (e.row == f.row && e.col >= f.col && e.col < f.col + f.visible) return kEventFieldClicked;
    }
  }
  return kEventClick;
}

void Kit::RunDialog(int16_t /*startButton*/, int16_t startEditField) {
  // The kit's only buttons are those of AlertBox, which runs its own choice; a dialog
  // of the screens has none to start on.
  lastButton_ = 0;
  lastChar_ = 0;
  if (choicePending_) {
    lastEvent_ = kEventMenuChoice;
    return;
  }
  if (startEditField > 0) {
    if (EditField* f = FindField(startEditField)) {
      lastEvent_ = EditUntilExit(*f);
      return;
    }
  }
  while (true) {
    const Event e = NextEvent();
    if (OpensMenuBar(e)) {
      RunMenuSession(&e);
      if (!choicePending_) continue;
      lastEvent_ = kEventMenuChoice;
      return;
    }
    lastEvent_ = e.type == Event::Type::Mouse ? KindOfClick(e) : KindOfKey(e);
    lastChar_ = e.type == Event::Type::Key && e.key == Key::Char ? e.ch : 0;
    return;
  }
}

int16_t Kit::DialogEvent(int16_t query) const {
  if (query == 2) return static_cast<unsigned char>(lastChar_);
  return query == 1 ? lastButton_ : lastEvent_;
}

// --- Direct output ---

void Kit::LocateCursor(int16_t row, int16_t col) {
  textRow_ = std::clamp<int>(row, 1, kScreenRows);
  textCol_ = std::clamp<int>(col, 1, kScreenCols);
}

void Kit::SetColor(int16_t fore, int16_t back) {
  textAttr_ = MakeAttribute(fore, back);
}

void Kit::PutCells(int16_t row, int16_t col, std::span<const Cell> cells) {
  for (const Cell& cell : cells) {
    if (Screen::Contains(row, col)) screen_.At(row, col) = cell;
    ++col;
  }
}

void Kit::PrintText(std::string_view text, bool lineEnd) {
  auto newLine = [this] {
    textCol_ = 1;
    if (++textRow_ > kScreenRows) {
      ScrollUp(1, 1, kScreenRows, kScreenCols, textAttr_);
      textRow_ = kScreenRows;
    }
  };
  for (char ch : text) {
    if (textCol_ > kScreenCols) newLine();
    screen_.At(textRow_, textCol_++) = Cell{static_cast<uint8_t>(ch), textAttr_};
  }
  if (lineEnd) newLine();
}

void Kit::ClearScreen() {
  screen_.cells.fill(Cell{' ', textAttr_});
  textRow_ = textCol_ = 1;
}

Event Kit::WaitKey() {
  while (true) {
    const Event e = NextEvent();
    if (e.type == Event::Type::Key) return e;
  }
}

void Kit::Pause(int milliseconds) {
  Present();
  terminal_.Pause(milliseconds);
}

}  // namespace velmora::ui
