#pragma once
// The text-mode window, dialog, menu and mouse kit. It draws on a virtual 25x80 screen
// and waits on its terminal for the next event; screens are ordinary blocking
// procedures that call it. Coordinates are 1-based screen rows and columns unless a
// call says window coordinates; colours are text-mode colour numbers.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/terminal/event.h"
#include "ui/terminal/screen.h"
#include "ui/terminal/terminal.h"

namespace velmora::ui {

// The event kinds of DialogEvent(0).
enum DialogEventKind : int16_t {
  kEventNone = 0,
  kEventButton = 1,
  kEventFieldClicked = 2,
  kEventEnter = 6,
  kEventTab = 7,
  kEventShiftTab = 8,
  kEventEsc = 9,
  kEventUp = 10,
  kEventDown = 11,
  kEventLeft = 12,
  kEventRight = 13,
  kEventHome = 14,
  kEventEnd = 15,
  kEventPgUp = 16,
  kEventPgDn = 17,
  kEventOtherKey = 18,  // letters, digits, Space, Backspace, Del, Ins, ...
  kEventClick = 19,     // a mouse click on no button and no field
  kEventMenuChoice = 20,
};

// Menu item states of SetMenuItem and SetMenuItemState.
enum MenuItemState : int16_t {
  kItemAbsent = -1,
  kItemDisabled = 0,
  kItemEnabled = 1,
  kItemMarked = 2
};

// Thrown by LayoutMenuBar when the titles pass column 80.
struct MenuBarTooLong {
  std::string message;
};

class Kit {
 public:
  explicit Kit(Terminal& terminal);

  const Screen& screen() const { return screen_; }

  // --- Windows, handles 1 to 10 ---
  void InitWindows();
  void OpenWindow(int16_t handle, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                  int16_t textFore, int16_t textBack, int16_t frameFore, int16_t frameBack,
                  int16_t titleFore, int16_t movable, int16_t closable, int16_t sizable,
                  int16_t modal, int16_t borderType, std::string_view title);
  void CloseWindow(int16_t handle);  // 0 closes all
  // Window coordinates of the current window's interior.
  void LocateInWindow(int16_t row, int16_t col);
  // Modes: 1 what fits, then the next row (scrolls at the bottom); -1 stays after the
  // text; 2 wraps at the edge; 3 wraps at blanks; 4 centred.
  void PrintInWindow(int16_t mode, std::string_view text);
  void ClearWindow();
  void PaintAttribute(int16_t row1, int16_t col1, int16_t row2, int16_t col2, int16_t attribute);
  bool IsWindowOpen(int16_t handle) const;

  // --- Edit fields of the current window (window coordinates) ---
  void AddEditField(int16_t handle, std::string_view text, int16_t row, int16_t col, int16_t fore,
                    int16_t back, int16_t visibleLength, int16_t maxLength);
  std::string ReadEditField(int16_t handle) const;
  void RemoveEditField(int16_t handle);  // 0 removes all

  // --- Dialog ---
  // Waits for one event; with startEditField the user edits that field until a key
  // that ends the editing.
  void RunDialog(int16_t startButton, int16_t startEditField);
  // 0: the kind of the last event; 1: the handle of the button it chose; 2: the
  // character of a printable key (kEventOtherKey), else 0.
  int16_t DialogEvent(int16_t query) const;
  // Modal message box; lines split at "|". Returns the button chosen (1 to 3), or 0 on
  // Esc without a "Cancel" button or when the box has no room.
  int16_t AlertBox(int16_t mode, std::string_view text, int16_t row1, int16_t col1, int16_t row2,
                   int16_t col2, std::string_view label1, std::string_view label2,
                   std::string_view label3);

  // --- Mouse ---
  void HideMouse() { ++mouseHidden_; }
  void ShowMouse() {
    if (mouseHidden_ > 0) --mouseHidden_;
  }
  int mouseHideCount() const { return mouseHidden_; }

  // --- Menus 1 to 10, items 1 to 20, item 0 the title ---
  void InitMenus();
  void SetMenuColors(int16_t fore, int16_t back, int16_t hotKeyFore, int16_t disabledFore,
                     int16_t cursorFore, int16_t cursorBack, int16_t cursorHotKeyFore);
  void SetMenuItem(int16_t menu, int16_t item, int16_t state, std::string_view text,
                   int16_t hotKeyPos);
  void SetMenuItemState(int16_t menu, int16_t item, int16_t state);
  int16_t MenuItemState(int16_t menu, int16_t item) const;
  void LayoutMenuBar();
  void RedrawMenuBar();
  // One menu-bar interaction: the first title is highlighted at once; it ends with a
  // choice (then pending) or with Esc.
  void ProcessMenuEvent();
  // "menu" while a choice is pending, else "".
  std::string ReadMenuKey();
  // 2: -1 while a choice is pending, else 0; 0: takes the choice and returns its menu;
  // 1: the item of the choice taken.
  int16_t PollMenu(int16_t query);
  // Screen column where a menu title starts, for tests and mouse hit tests (0 if none).
  int16_t MenuTitleColumn(int16_t menu) const;

  // --- Direct output at the text cursor, in the colours last set ---
  void LocateCursor(int16_t row, int16_t col);
  void SetColor(int16_t fore, int16_t back);
  void PrintText(std::string_view text, bool lineEnd);
  void ClearScreen();  // in the current colours; the cursor goes home
  // Puts cells from row, col on, characters and colours as given, cut at the right edge:
  // what a caller that took some off the screen puts back.
  void PutCells(int16_t row, int16_t col, std::span<const Cell> cells);
  // Waits for one key (mouse clicks and resizes are passed over) and returns it.
  Event WaitKey();
  void Pause(int milliseconds);
  // Sends the screen to the terminal now.
  void Present();
  // Whether Esc has been pressed, without waiting; other keys meanwhile are dropped.
  bool EscPressed();
  // Sends the whole screen again, for when something else may have written over it.
  void Repaint();
  // Whether the terminal shows colours; without them a screen marks what colours tell.
  bool ShowsColours() const { return terminal_.ShowsColours(); }

 private:
  struct EditField {
    int16_t handle = 0;
    std::string text;
    int row = 0, col = 0;  // screen cell of the first visible character
    uint8_t attr = 0;
    int visible = 0, maxLength = 0;
    int cursor = 0, scroll = 0;
    bool overwrite = false;
  };
  struct Window {
    int16_t handle = 0;
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;  // interior, screen coordinates
    uint8_t textAttr = 0, frameAttr = 0;
    bool modal = false;
    int borderType = 0;
    // The saved rectangle (frame and shadow included, clipped to the screen).
    int top = 0, left = 0, bottom = 0, right = 0;
    std::vector<Cell> saved;
    int printRow = 1, printCol = 1;
    std::vector<EditField> fields;
    int width() const { return col2 - col1 + 1; }
    int height() const { return row2 - row1 + 1; }
    bool Covers(int row, int col) const {
      return row >= top && row <= bottom && col >= left && col <= right;
    }
    Cell& SavedAt(int row, int col) {
      return saved[(row - top) * (right - left + 1) + (col - left)];
    }
  };
  struct MenuEntry {
    int16_t state = kItemAbsent;
    std::string text;
    int16_t hotKeyPos = 0;
    char HotKey() const;
  };
  struct Menu {
    std::array<MenuEntry, 21> entries;  // 0 is the title
    int col = 0;                        // screen column of the title, once laid out
  };
  struct Button {
    int16_t result = 0;
    std::string label;
    int col = 0;
  };
  static constexpr int16_t kAlertHandle = 11;  // the alert box's own window
  // A window's interior must leave room for its frame below the menu bar.
  static bool InteriorFits(int row1, int col1, int row2, int col2) {
    return row1 >= 3 && row2 <= 24 && col1 >= 2 && col2 <= 79 && row1 <= row2 && col1 <= col2;
  }
  static constexpr int16_t kPullDownHandle = 12;  // the open pull-down menu
  struct PullDown {
    int menu = 0;
    std::vector<int> items;  // the item numbers shown, top to bottom
    int width = 0;           // of the interior
  };
  PullDown OpenPullDown(int menu);
  void DrawPullDown(const PullDown& p, int item);
  int NextItem(const PullDown& p, int item, int step) const;

  Window* Current() { return stack_.empty() ? nullptr : stack_.back(); }
  const Window* Current() const { return stack_.empty() ? nullptr : stack_.back(); }
  Window* Find(int16_t handle);
  void Open(const Window& frame, int16_t titleFore, std::string_view title);
  void Close(Window* w);
  Event NextEvent();
  void DrawFrame(const Window& w, int16_t titleFore, std::string_view title);
  void DrawShadow(int top, int left, int bottom, int right);
  void PutText(int row, int col, std::string_view text, uint8_t attr, int lastCol);
  void ScrollUp(int top, int left, int bottom, int right, uint8_t attr);
  void DrawEditField(const EditField& f);
  EditField* FindField(int16_t handle);
  const EditField* FindField(int16_t handle) const;
  int16_t EditUntilExit(EditField& f);
  bool EditKey(EditField& f, const Event& e);
  static int16_t KindOfKey(const Event& e);
  int16_t KindOfClick(const Event& e) const;
  bool MenuBarUsable() const;
  bool OpensMenuBar(const Event& e) const;
  void RunMenuSession(const Event* first);
  void Choose(int menu, int item);
  int MenuAtColumn(int col) const;
  int MenuForHotKey(char letter) const;
  void DrawMenuTitle(int menu, bool highlighted);
  void DrawLabel(int row, int col, const MenuEntry& entry, int width, bool highlighted);
  void DrawButtons(const std::vector<Button>& buttons, int row, size_t focus);
  uint8_t MenuColor(int fore, int back) const {
    return MakeAttribute(menuColors_[fore], menuColors_[back]);
  }

  Terminal& terminal_;
  Screen screen_;
  CursorState cursor_;
  std::array<std::optional<Window>, 13> windows_;  // by handle; 11 alert box, 12 pull-down
  std::vector<Window*> stack_;                     // open windows, bottom first
  int16_t lastEvent_ = kEventNone;
  int16_t lastButton_ = 0;
  char lastChar_ = 0;
  int mouseHidden_ = 0;
  int textRow_ = 1, textCol_ = 1;
  uint8_t textAttr_ = 0x07;
  std::array<Menu, 11> menus_{};  // 1 to 10
  std::array<int16_t, 7> menuColors_{0, 7, 4, 8, 15, 0, 12};
  bool menuLaidOut_ = false;
  bool choicePending_ = false;
  int16_t pendingMenu_ = 0, pendingItem_ = 0, takenItem_ = 0;
};

}  // namespace velmora::ui
