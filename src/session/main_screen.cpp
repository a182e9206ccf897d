#include "session/main_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "session/current_law_words.h"

namespace velmora {
namespace {

struct MenuRow {
  int16_t menu, item;
  const char* text;
  int16_t hotKey;
};

constexpr std::array<MenuRow, 20> kMenuTable{{
    {1, 0, "Files", 1},           {1, 1, "eXit", 2},
    {2, 0, "Data Input", 1},      {2, 1, "Age Data", 1},
    {2, 2, "Soc Sec Base", 1},    {2, 3, "Interest Rates", 1},
    {2, 4, "Tax Information", 1}, {3, 0, "Results", 1},
    {3, 1, "Show on Screen", 1},  {3, 2, "Print", 1},
    {4, 0, "Instructions", 1},    {4, 1, "General", 1},
    {4, 2, "Age Data", 1},        {4, 3, "Soc Sec Base Pmts", 1},
    {4, 4, "Interest Rate", 1},   {4, 5, "Earned Income", 1},
    {4, 6, "Tax Information", 1}, {4, 7, "Logic / Equations", 1},
    {5, 0, "Help!", 1},           {5, 1, "On-line Help", 9},
}};

// The file actions and the views that only the current-law rule sets have; eXit stays
// the last item of Files.
constexpr std::array<MenuRow, 7> kCurrentLawMenuTable{{
    {1, 1, "Open plan", 1},
    {1, 2, "Save as", 1},
    {1, 3, "Load statement", 1},
    {1, 4, "Print to file", 1},
    {1, 5, "eXit", 2},
    {3, 3, "Start-age Grid", 11},
    {3, 4, "Odds", 1},
}};

constexpr uint8_t kSmallDot = 250;

constexpr int16_t kStatusRow = 23;
constexpr int16_t kStatusColumn = 4;
constexpr std::string_view kStatusLine =
    "Select an item by using a mouse, arrows keys or press a highlighted letter";

void SetBackgroundColors(Session& s) {
  s.kit.SetColor(15, s.colorMode != 0 ? 1 : 0);
}

}  // namespace

void DefineMenus(Session& s) {
  // A plan opened under other rules leaves none of the items of the rules before.
  for (const MenuRow& row : kCurrentLawMenuTable)
    s.kit.SetMenuItem(row.menu, row.item, ui::kItemAbsent, "", 0);
  for (const MenuRow& row : kMenuTable)
    s.kit.SetMenuItem(row.menu, row.item, ui::kItemEnabled, row.text, row.hotKey);
  if (IsCurrentLaw(s.plan.inputs.rules)) {
    for (const MenuRow& row : kCurrentLawMenuTable)
      s.kit.SetMenuItem(row.menu, row.item, ui::kItemEnabled, row.text, row.hotKey);
  }
  if (s.colorMode == -1) {
    s.kit.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
  } else {
    s.kit.SetMenuColors(0, 7, 15, 8, 7, 0, 15);
  }
  s.kit.LayoutMenuBar();
}

void DrawMainBackground(Session& s) {
  ui::Kit& kit = s.kit;
  kit.HideMouse();
  SetBackgroundColors(s);
  kit.ClearScreen();
  const std::string dot(1, static_cast<char>(kSmallDot));
  for (int16_t row = 2; row <= 24; row += 2) {
    for (int16_t col = 2; col <= 78; col += 4) {
      kit.LocateCursor(row, col);
      kit.PrintText(dot, false);
    }
  }
  kit.LocateCursor(kStatusRow, kStatusColumn);
  kit.PrintText(kStatusLine, true);
  // Under current law the bottom row says which law every figure follows.
  if (IsCurrentLaw(s.plan.inputs.rules)) {
    kit.LocateCursor(25, kStatusColumn);
    kit.PrintText(RulesCaption(s.plan.inputs), false);
  }
  kit.ShowMouse();
}

// The row of the status line holds no dots.
void ClearStatusLine(Session& s) {
  SetBackgroundColors(s);
  s.kit.LocateCursor(kStatusRow, kStatusColumn);
  s.kit.PrintText(std::string(kStatusLine.size(), ' '), false);
}

void RedrawMainScreen(Session& s) {
  ui::Kit& kit = s.kit;
  kit.HideMouse();
  DefineMenus(s);
  // The mark in "Data Input" tells which display mode was chosen.
  const bool colour = s.colorMode == -1;
  kit.SetMenuItemState(2, 1, colour ? ui::kItemMarked : ui::kItemEnabled);
  kit.SetMenuItemState(2, 2, colour ? ui::kItemEnabled : ui::kItemMarked);
  DrawMainBackground(s);
  kit.RedrawMenuBar();
  kit.ShowMouse();
}

}  // namespace velmora
