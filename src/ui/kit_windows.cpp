// Windows: open over a saved rectangle, print in their interior, close in any order.
#include <algorithm>

#include "text/text_layout.h"
#include "ui/kit.h"

namespace velmora::ui {
namespace {

constexpr uint8_t kShadowAttr = 0x08;  // dark grey on black, characters kept

struct FrameGlyphs {
  uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};
constexpr FrameGlyphs kSingle{218, 191, 192, 217, 196, 179};
constexpr FrameGlyphs kDouble{201, 187, 200, 188, 205, 186};

}  // namespace

Kit::Kit(Terminal& terminal) : terminal_(terminal) {}

void Kit::InitWindows() {
  for (auto& w : windows_) w.reset();
  stack_.clear();
}

Kit::Window* Kit::Find(int16_t handle) {
  if (handle < 1 || handle >= static_cast<int16_t>(windows_.size()) || !windows_[handle]) {
    return nullptr;
  }
  return &*windows_[handle];
}

bool Kit::IsWindowOpen(int16_t handle) const {
  return handle >= 1 && handle < static_cast<int16_t>(windows_.size()) && windows_[handle];
}

void Kit::OpenWindow(int16_t handle, int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                     int16_t textFore, int16_t textBack, int16_t frameFore, int16_t frameBack,
                     int16_t titleFore, int16_t /*movable*/, int16_t /*closable*/,
                     int16_t /*sizable*/, int16_t modal, int16_t borderType,
                     std::string_view title) {
  // Windows here never move or change size, so those three flags change nothing.
  if (handle < 1 || handle > 10 || IsWindowOpen(handle)) return;
  if (!InteriorFits(row1, col1, row2, col2)) return;
  Window w;
  w.handle = handle;
  w.row1 = row1, w.col1 = col1, w.row2 = row2, w.col2 = col2;
  w.textAttr = MakeAttribute(textFore, textBack);
  w.frameAttr = MakeAttribute(frameFore, frameBack);
  w.modal = modal != 0;
  w.borderType = std::clamp<int>(borderType, 0, 2);
  Open(w, titleFore, title);
}

void Kit::Open(const Window& frame, int16_t titleFore, std::string_view title) {
  windows_[frame.handle] = frame;
  Window& w = *windows_[frame.handle];
  const int edge = w.borderType == 0 ? 0 : 1;
  const int shadow = w.borderType == 0 ? 0 : 1;
  w.top = std::max(1, w.row1 - edge);
  w.left = std::max(1, w.col1 - edge);
  w.bottom = std::min(kScreenRows, w.row2 + edge + shadow);
  w.right = std::min(kScreenCols, w.col2 + edge + 2 * shadow);
  for (int r = w.top; r <= w.bottom; ++r)
    for (int c = w.left; c <= w.right; ++c) w.saved.push_back(screen_.At(r, c));
  stack_.push_back(&w);
  if (shadow) DrawShadow(w.row1, w.col1, w.row2, w.col2);
  DrawFrame(w, titleFore, title);
  ClearWindow();
}

void Kit::DrawShadow(int row1, int col1, int row2, int col2) {
  auto shade = [this](int r, int c) {
    if (Screen::Contains(r, c)) screen_.At(r, c).attr = kShadowAttr;
  };
  for (int r = row1; r <= row2 + 2; ++r) shade(r, col2 + 2), shade(r, col2 + 3);
  for (int c = col1 + 1; c <= col2 + 3; ++c) shade(row2 + 2, c);
}

void Kit::DrawFrame(const Window& w, int16_t titleFore, std::string_view title) {
  if (w.borderType == 0) return;
  const FrameGlyphs& g = w.borderType == 1 ? kSingle : kDouble;
  const int top = w.row1 - 1, bottom = w.row2 + 1, left = w.col1 - 1, right = w.col2 + 1;
  auto put = [&](int r, int c, uint8_t ch) { screen_.At(r, c) = Cell{ch, w.frameAttr}; };
  for (int c = left + 1; c < right; ++c) put(top, c, g.horizontal), put(bottom, c, g.horizontal);
  for (int r = top + 1; r < bottom; ++r) put(r, left, g.vertical), put(r, right, g.vertical);
  put(top, left, g.topLeft), put(top, right, g.topRight);
  put(bottom, left, g.bottomLeft), put(bottom, right, g.bottomRight);
  const std::string_view kept = title.substr(0, std::min<size_t>(15, title.size()));
  if (kept.empty()) return;
  const std::string shown = " " + std::string(kept) + " ";
  const int frameWidth = right - left + 1;
  const int start = left + std::max(0, (frameWidth - static_cast<int>(shown.size())) / 2);
  PutText(top, start, shown, MakeAttribute(titleFore, AttributeBack(w.frameAttr)), right - 1);
}

void Kit::CloseWindow(int16_t handle) {
  if (handle == 0) {
    while (!stack_.empty()) Close(stack_.back());
    return;
  }
  if (Window* w = Find(handle)) Close(w);
}

// A window closed from under others gives what it covered to the lowest window above
// it at each cell, so that closing the rest later still restores the original screen.
void Kit::Close(Window* w) {
  const auto at = std::find(stack_.begin(), stack_.end(), w);
  for (int r = w->top; r <= w->bottom; ++r) {
    for (int c = w->left; c <= w->right; ++c) {
      auto above = std::find_if(at + 1, stack_.end(), [&](Window* x) { return x->Covers(r, c); });
      if (above != stack_.end()) {
        (*above)->SavedAt(r, c) = w->SavedAt(r, c);
      } else {
        screen_.At(r, c) = w->SavedAt(r, c);
      }
    }
  }
  stack_.erase(at);
  windows_[w->handle].reset();
}

void Kit::LocateInWindow(int16_t row, int16_t col) {
  Window* w = Current();
  if (!w) return;
  w->printRow = std::clamp<int>(row, 1, w->height());
  w->printCol = std::clamp<int>(col, 1, w->width() + 1);
}

void Kit::PutText(int row, int col, std::string_view text, uint8_t attr, int lastCol) {
  for (char ch : text) {
    if (col > lastCol) break;
    if (Screen::Contains(row, col)) screen_.At(row, col) = Cell{static_cast<uint8_t>(ch), attr};
    ++col;
  }
}

void Kit::ScrollUp(int top, int left, int bottom, int right, uint8_t attr) {
  for (int r = top; r < bottom; ++r)
    for (int c = left; c <= right; ++c) screen_.At(r, c) = screen_.At(r + 1, c);
  for (int c = left; c <= right; ++c) screen_.At(bottom, c) = Cell{' ', attr};
}

void Kit::PrintInWindow(int16_t mode, std::string_view text) {
  Window* w = Current();
  if (!w) return;
  textAttr_ = w->textAttr;
  const int room = w->width() - w->printCol + 1;
  const std::vector<std::string> rows = text::LayoutRows(mode, text, room, w->width());
  for (size_t i = 0; i < rows.size() && w->printRow <= w->height(); ++i) {
    const int col = (i == 0 && mode != 4) ? w->printCol : 1;
    PutText(w->row1 + w->printRow - 1, w->col1 + col - 1, rows[i], w->textAttr, w->col2);
    if (mode == -1) {
      w->printCol = std::min(w->width() + 1, col + static_cast<int>(rows[i].size()));
    } else {
      ++w->printRow;
      w->printCol = 1;
    }
  }
  if (mode == 1 && w->printRow > w->height()) {
    ScrollUp(w->row1, w->col1, w->row2, w->col2, w->textAttr);
    w->printRow = w->height();
  }
  textRow_ = w->row1 + std::min(w->printRow, w->height()) - 1;
  textCol_ = w->col1 + w->printCol - 1;
}

void Kit::ClearWindow() {
  Window* w = Current();
  if (!w) return;
  for (int r = w->row1; r <= w->row2; ++r)
    for (int c = w->col1; c <= w->col2; ++c) screen_.At(r, c) = Cell{' ', w->textAttr};
  w->printRow = w->printCol = 1;
  for (const EditField& f : w->fields) DrawEditField(f);
}

void Kit::PaintAttribute(int16_t row1, int16_t col1, int16_t row2, int16_t col2,
                         int16_t attribute) {
  for (int r = std::max<int>(1, row1); r <= std::min<int>(kScreenRows, row2); ++r)
    for (int c = std::max<int>(1, col1); c <= std::min<int>(kScreenCols, col2); ++c)
      screen_.At(r, c).attr = static_cast<uint8_t>(attribute & 0x7F);
}

}  // namespace velmora::ui
