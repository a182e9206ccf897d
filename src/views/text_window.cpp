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
constexpr int16_t kSettingsRow = kKeyRow - 1;

// The page's lines broken to the window's width, and the row each line starts on.
struct WindowRows {
  std::vector<std::string> rows;
  std::vector<size_t> lineStarts;
};

WindowRows RowsOf(const std::vector<std::string>& lines) {
  WindowRows out;
  for (const std::string& line : lines) {
    out.lineStarts.push_back(out.rows.size());
    for (std::string& row : text::LayoutText(3, line, kTextWindowWidth))
      out.rows.push_back(std::move(row));
  }
  return out;
}

std::string Position(int top, int shown, size_t total) {
  if (total == 0) return "";
  return "Lines " + std::to_string(top + 1) + "-" + std::to_string(top + shown) + " of " +
         std::to_string(total);
}

void Paint(ui::Kit& kit, const TextPage& page, const WindowRows& window, int top, int shown) {
  for (const TextPaint& paint : page.paints) {
    if (paint.line >= window.lineStarts.size()) continue;
    const size_t row = window.lineStarts[paint.line];
    if (row < static_cast<size_t>(top) || row >= static_cast<size_t>(top + shown)) continue;
    const int fits =
        std::min<int>(paint.width, static_cast<int>(window.rows[row].size()) - paint.column);
    if (fits <= 0) continue;
    const int screenRow = kTop + static_cast<int>(row) - top;
    const int screenColumn = kLeft + kTextColumn - 1 + paint.column;
    kit.PaintAttribute(static_cast<int16_t>(screenRow), static_cast<int16_t>(screenColumn),
                       static_cast<int16_t>(screenRow),
                       static_cast<int16_t>(screenColumn + fits - 1), paint.attribute);
  }
}

void Draw(ui::Kit& kit, const TextPage& page, const WindowRows& window, int top) {
  const std::vector<std::string>& rows = window.rows;
  kit.ClearWindow();
  const int shown = std::min<int>(kTextWindowRows, static_cast<int>(rows.size()) - top);
  for (int r = 0; r < shown; ++r) {
    kit.LocateInWindow(static_cast<int16_t>(r + 1), kTextColumn);
    kit.PrintInWindow(-1, rows[static_cast<size_t>(top + r)]);
  }
  Paint(kit, page, window, top, shown);
  if (!page.settings.empty()) {
    kit.LocateInWindow(kSettingsRow, kTextColumn);
    kit.PrintInWindow(-1, page.settings.substr(0, kTextWindowWidth));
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

int LastTop(const WindowRows& window) {
  return std::max(0, static_cast<int>(window.rows.size()) - kTextWindowRows);
}

}  // namespace

void ShowTextWindow(ui::Kit& kit, std::string_view title, TextPage page, const TextPageKey& onKey) {
  WindowRows window = RowsOf(page.lines);
  kit.HideMouse();
  // Modal, so that the keys scroll the text rather than open the menu bar.
  kit.OpenWindow(kWindow, kTop, kLeft, kBottom, kRight, 0, 7, 0, 7, 0, 0, 0, 0, -1, 1, title);
  int top = 0;
  while (top >= 0) {
    Draw(kit, page, window, top);
    kit.RunDialog(0, 0);
    const int16_t kind = kit.DialogEvent(0);
    std::optional<TextPage> next;
    if (kind == ui::kEventOtherKey && onKey && kit.DialogEvent(2) != 0)
      next = onKey(static_cast<char>(kit.DialogEvent(2)));
    if (next) {
      page = std::move(*next);
      window = RowsOf(page.lines);
      top = std::min(top, LastTop(window));
      continue;
    }
    top = NextTop(kind, top, LastTop(window));
  }
  kit.CloseWindow(kWindow);
  kit.ShowMouse();
}

void ShowTextWindow(ui::Kit& kit, std::string_view title, const std::vector<std::string>& lines) {
  ShowTextWindow(kit, title, TextPage{lines, {}, ""});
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
