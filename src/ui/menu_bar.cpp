// The menu bar on row 1 and its pull-down menus.
#include <algorithm>
#include <cctype>

#include "ui/kit.h"

namespace velmora::ui {
namespace {

constexpr uint8_t kMark = 251;  // a check mark in front of a marked item
enum ColorIndex { kFore, kBack, kHotFore, kDisabledFore, kCursorFore, kCursorBack, kCursorHotFore };

}  // namespace

char Kit::MenuEntry::HotKey() const {
  if (hotKeyPos < 1 || hotKeyPos > static_cast<int16_t>(text.size())) return 0;
  return static_cast<char>(std::tolower(static_cast<unsigned char>(text[hotKeyPos - 1])));
}

void Kit::InitMenus() {
  menus_ = {};
  menuLaidOut_ = false;
  choicePending_ = false;
}

void Kit::SetMenuColors(int16_t fore, int16_t back, int16_t hotKeyFore, int16_t disabledFore,
                        int16_t cursorFore, int16_t cursorBack, int16_t cursorHotKeyFore) {
  menuColors_ = {fore, back, hotKeyFore, disabledFore, cursorFore, cursorBack, cursorHotKeyFore};
}

void Kit::SetMenuItem(int16_t menu, int16_t item, int16_t state, std::string_view text,
                      int16_t hotKeyPos) {
  if (menu < 1 || menu > 10 || item < 0 || item > 20) return;
  menus_[menu].entries[item] =
      MenuEntry{std::clamp<int16_t>(state, -1, 2), std::string(text), hotKeyPos};
}

void Kit::SetMenuItemState(int16_t menu, int16_t item, int16_t state) {
  if (menu < 1 || menu > 10 || item < 0 || item > 20) return;
  menus_[menu].entries[item].state = std::clamp<int16_t>(state, -1, 2);
}

int16_t Kit::MenuItemState(int16_t menu, int16_t item) const {
  if (menu < 1 || menu > 10 || item < 0 || item > 20) return kItemAbsent;
  return menus_[menu].entries[item].state;
}

int16_t Kit::MenuTitleColumn(int16_t menu) const {
  return (menu < 1 || menu > 10) ? 0 : static_cast<int16_t>(menus_[menu].col);
}

void Kit::LayoutMenuBar() {
  int col = 3;
  for (int m = 1; m <= 10; ++m) {
    Menu& menu = menus_[m];
    menu.col = 0;
    if (menu.entries[0].state == kItemAbsent) continue;
    menu.col = col;
    const int lastCol = col + static_cast<int>(menu.entries[0].text.size()) - 1;
    if (lastCol > kScreenCols)
      throw MenuBarTooLong{"Menu bar longer than screen!  Cannot function!"};
    col = lastCol + 3;
  }
  menuLaidOut_ = true;
}

void Kit::DrawLabel(int row, int col, const MenuEntry& entry, int width, bool highlighted) {
  const uint8_t attr = entry.state == kItemDisabled ? MenuColor(kDisabledFore, kBack)
                       : highlighted                ? MenuColor(kCursorFore, kCursorBack)
                                                    : MenuColor(kFore, kBack);
  std::string text = " " + entry.text;
  text.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  PutText(row, col, text, attr, kScreenCols);
  if (entry.state != kItemDisabled && entry.HotKey()) {
    const int at = col + entry.hotKeyPos;
    if (Screen::Contains(row, at) && at < col + width)
      screen_.At(row, at).attr =
          highlighted ? MenuColor(kCursorHotFore, kCursorBack) : MenuColor(kHotFore, kBack);
  }
}

void Kit::DrawMenuTitle(int menu, bool highlighted) {
  const MenuEntry& title = menus_[menu].entries[0];
  DrawLabel(1, menus_[menu].col - 1, title, static_cast<int>(title.text.size()) + 2, highlighted);
}

void Kit::RedrawMenuBar() {
  PutText(1, 1, std::string(kScreenCols, ' '), MenuColor(kFore, kBack), kScreenCols);
  for (int m = 1; m <= 10; ++m)
    if (menus_[m].col > 0) DrawMenuTitle(m, false);
}

int Kit::MenuAtColumn(int col) const {
  for (int m = 1; m <= 10; ++m) {
    const int start = menus_[m].col;
    if (start > 0 && col >= start - 1 &&
        col <= start + static_cast<int>(menus_[m].entries[0].text.size()))
      return m;
  }
  return 0;
}

int Kit::MenuForHotKey(char letter) const {
  const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (int m = 1; m <= 10; ++m)
    if (menus_[m].col > 0 && menus_[m].entries[0].HotKey() == wanted) return m;
  return 0;
}

bool Kit::MenuBarUsable() const {
  const Window* w = Current();
  return menuLaidOut_ && (w == nullptr || !w->modal);
}

bool Kit::OpensMenuBar(const Event& e) const {
  if (!MenuBarUsable()) return false;
  if (e.type == Event::Type::Mouse) return e.row == 1 && MenuAtColumn(e.col) > 0;
  return e.key == Key::F10 || (e.key == Key::Alt && MenuForHotKey(e.ch) > 0);
}

// A pull-down opens under its title with a single-line frame, shifted left if it
// would pass the right edge.
Kit::PullDown Kit::OpenPullDown(int menu) {
  PullDown p;
  p.menu = menu;
  size_t longest = 0;
  for (int i = 1; i <= 20; ++i) {
    const MenuEntry& e = menus_[menu].entries[i];
    if (e.state == kItemAbsent) continue;
    p.items.push_back(i);
    longest = std::max(longest, e.text.size());
  }
  if (p.items.empty()) return p;
  p.width = static_cast<int>(longest) + 3;
  const int col1 = std::min(menus_[menu].col, kScreenCols - 1 - p.width);
  Window frame;
  frame.handle = kPullDownHandle;
  frame.row1 = 3, frame.col1 = col1;
  frame.row2 = 2 + static_cast<int>(p.items.size()), frame.col2 = col1 + p.width - 1;
  frame.textAttr = frame.frameAttr = MenuColor(kFore, kBack);
  frame.modal = true;
  frame.borderType = 1;
  // The frame's top edge sits on row 2, just under the bar.
  Open(frame, 0, "");
  return p;
}

void Kit::DrawPullDown(const PullDown& p, int item) {
  const Window* w = windows_[kPullDownHandle] ? &*windows_[kPullDownHandle] : nullptr;
  if (!w) return;
  for (size_t i = 0; i < p.items.size(); ++i) {
    const MenuEntry& e = menus_[p.menu].entries[p.items[i]];
    const int row = w->row1 + static_cast<int>(i);
    DrawLabel(row, w->col1, e, p.width, p.items[i] == item);
    if (e.state == kItemMarked) screen_.At(row, w->col1).ch = kMark;
  }
}

int Kit::NextItem(const PullDown& p, int item, int step) const {
  const int n = static_cast<int>(p.items.size());
  auto at = std::find(p.items.begin(), p.items.end(), item);
  int index = at == p.items.end() ? (step > 0 ? -1 : 0) : static_cast<int>(at - p.items.begin());
  for (int tries = 0; tries < n; ++tries) {
    index = (index + step + n) % n;
    if (menus_[p.menu].entries[p.items[index]].state >= kItemEnabled) return p.items[index];
  }
  return 0;
}

void Kit::Choose(int menu, int item) {
  choicePending_ = true;
  pendingMenu_ = static_cast<int16_t>(menu);
  pendingItem_ = static_cast<int16_t>(item);
}

void Kit::RunMenuSession(const Event* first) {
  int menu = 0;
  for (int m = 1; m <= 10 && !menu; ++m)
    if (menus_[m].col > 0) menu = m;
  if (!menu) return;
  PullDown open;
  int item = 0;
  auto closePullDown = [&] {
    if (windows_[kPullDownHandle]) Close(&*windows_[kPullDownHandle]);
    open = PullDown{};
  };
  auto openMenu = [&](int m) {
    closePullDown();
    menu = m;
    open = OpenPullDown(m);
    item = NextItem(open, 0, 1);
  };
  bool done = false;
  while (!done) {
    RedrawMenuBar();
    DrawMenuTitle(menu, true);
    if (open.menu) DrawPullDown(open, item);
    Event e = first ? *first : NextEvent();
    first = nullptr;
    if (e.type == Event::Type::Mouse) {
      const Window* pd = windows_[kPullDownHandle] ? &*windows_[kPullDownHandle] : nullptr;
      if (e.row == 1 && MenuAtColumn(e.col)) {
        openMenu(MenuAtColumn(e.col));
      } else if (pd && e.row >= pd->row1 && e.row <= pd->row2 && e.col >= pd->col1 - 1 &&
                 e.col <= pd->col2 + 1) {
        const int picked = open.items[static_cast<size_t>(e.row - pd->row1)];
        if (menus_[menu].entries[picked].state >= kItemEnabled) Choose(menu, picked), done = true;
      } else {
        done = true;
      }
      continue;
    }
    const int step = e.key == Key::Right ? 1 : e.key == Key::Left ? -1 : 0;
    if (step) {
      int m = menu;
      do {
        m += step;
        if (m > 10) m = 1;
        if (m < 1) m = 10;
      } while (menus_[m].col == 0);
      if (open.menu)
        openMenu(m);
      else
        menu = m;
      continue;
    }
    switch (e.key) {
      case Key::Esc:
        done = true;
        break;
      case Key::Enter:
        if (!open.menu)
          openMenu(menu);
        else if (item)
          Choose(menu, item), done = true;
        break;
      case Key::Down:
        if (!open.menu)
          openMenu(menu);
        else
          item = NextItem(open, item, 1);
        break;
      case Key::Up:
        if (!open.menu)
          openMenu(menu);
        else
          item = NextItem(open, item, -1);
        break;
      case Key::Char:
      case Key::Alt: {
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(e.ch)));
        if (open.menu) {
          auto hit = std::find_if(open.items.begin(), open.items.end(), [&](int i) {
            const MenuEntry& entry = menus_[menu].entries[i];
            return entry.state >= kItemEnabled && entry.HotKey() == letter;
          });
          if (hit != open.items.end()) {
            Choose(menu, *hit);
            done = true;
            break;
          }
        }
        if (const int m = MenuForHotKey(letter); m && (e.key == Key::Alt || !open.menu))
          openMenu(m);
        break;
      }
      default:
        break;
    }
  }
  closePullDown();
  RedrawMenuBar();
}

void Kit::ProcessMenuEvent() {
  RunMenuSession(nullptr);
}

std::string Kit::ReadMenuKey() {
  return choicePending_ ? "menu" : "";
}

int16_t Kit::PollMenu(int16_t query) {
  switch (query) {
    case 2:
      return choicePending_ ? -1 : 0;
    case 0:
      if (!choicePending_) return 0;
      choicePending_ = false;
      takenItem_ = pendingItem_;
      return pendingMenu_;
    case 1:
      return takenItem_;
    default:
      return 0;
  }
}

}  // namespace velmora::ui
