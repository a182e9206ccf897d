#include "views/text_window.h"

#include <algorithm>

#include "text/text_layout.h"

namespace velmora {
namespace {

constexpr int16_t kWindow = 7;
// Screen rows and columns of the window's interior; the text starts one column in.
constexpr int16_t kTop = 3, kLeft = 2, kBottom = 24, kRight = 79;
constexpr int16_t kTextColumn = 2;
constexpr int16_t kKeyRow = kBottom - kTop + 1;

std::vector<std::string> WindowRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines)
    for (std::string& row : text::LayoutText(3, line, kTextWindowWidth)) rows.push_back(row);
  return rows;
}

std::string Position(int top, int shown, size_t total) {
  if (total == 0) return "";
  return "Lines " + std::to_string(top + 1) + "-" + std::to_string(top + shown) + " of " +
         std::to_string(total);
}

void Draw(ui::Kit& kit, const std::vector<std::string>& rows, int top) {
  kit.ClearWindow();
  const int shown = std::min<int>(kTextWindowRows, static_cast<int>(rows.size()) - top);
  for (int r = 0; r < shown; ++r) {
    kit.LocateInWindow(static_cast<int16_t>(r + 1), kTextColumn);
    kit.PrintInWindow(-1, rows[static_cast<size_t>(top + r)]);
  }
  kit.LocateInWindow(kKeyRow, kTextColumn);
  kit.PrintInWindow(-1, "Up/Down, PgUp/PgDn, Home/End scroll.  Enter or Esc leaves.");
  const std::string position = Position(top, shown, rows.size());
  kit.LocateInWindow(kKeyRow,
                     static_cast<int16_t>(kTextColumn + kTextWindowWidth - position.size()));
  kit.PrintInWindow(-1, position);
}

// The top line after a key, or -1 for a key that leaves.
int NextTop(int16_t kind, int top, int lastTop) {
  switch (kind) {
    case ui::kEventEnter:
    case ui::kEventEsc:
      return -1;
    case ui::kEventUp:
      return std::max(0, top - 1);
    case ui::kEventDown:
      return std::min(lastTop, top + 1);
    case ui::kEventPgUp:
      return std::max(0, top - kTextWindowRows);
    case ui::kEventPgDn:
      return std::min(lastTop, top + kTextWindowRows);
    case ui::kEventHome:
      return 0;
    case ui::kEventEnd:
      return lastTop;
    default:
      return top;
  }
}

}  // namespace

void ShowTextWindow(ui::Kit& kit, std::string_view title, const std::vector<std::string>& lines) {
  const std::vector<std::string> rows = WindowRows(lines);
  const int lastTop = std::max(0, static_cast<int>(rows.size()) - kTextWindowRows);
  kit.HideMouse();
  // Modal, so that the keys scroll the text rather than open the menu bar.
  kit.OpenWindow(kWindow, kTop, kLeft, kBottom, kRight, 0, 7, 0, 7, 0, 0, 0, 0, -1, 1, title);
  int top = 0;
  while (top >= 0) {
    Draw(kit, rows, top);
    kit.RunDialog(0, 0);
    top = NextTop(kit.DialogEvent(0), top, lastTop);
  }
  kit.CloseWindow(kWindow);
  kit.ShowMouse();
}

std::vector<std::string> TextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace velmora
