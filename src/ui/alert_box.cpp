// The modal message box with up to three buttons on its last row.
#include <algorithm>
#include <numeric>

#include "text/text_layout.h"
#include "ui/kit.h"

namespace velmora::ui {
namespace {

constexpr uint8_t kBoxAttr = 0x70;    // black on light grey
constexpr uint8_t kFocusAttr = 0x07;  // the highlighted button in reverse video
constexpr uint8_t kTeeLeft = 199;     // the separator meets the double frame
constexpr uint8_t kTeeRight = 182;
constexpr uint8_t kHorizontal = 196;

std::string ButtonText(const std::string& label) {
  return "< " + label + " >";
}

}  // namespace

void Kit::DrawButtons(const std::vector<Button>& buttons, int row, size_t focus) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    PutText(row, buttons[i].col, ButtonText(buttons[i].label), i == focus ? kFocusAttr : kBoxAttr,
            kScreenCols);
  }
}

int16_t Kit::AlertBox(int16_t mode, std::string_view text, int16_t row1, int16_t col1, int16_t row2,
                      int16_t col2, std::string_view label1, std::string_view label2,
                      std::string_view label3) {
  std::vector<Button> buttons;
  const std::string_view labels[] = {label1, label2, label3};
  for (int16_t i = 0; i < 3; ++i) {
    if (!labels[i].empty())
      buttons.push_back(Button{static_cast<int16_t>(i + 1), std::string(labels[i]), 0});
  }
  if (buttons.empty()) buttons.push_back(Button{1, "OK", 0});

  const int width = col2 - col1 + 1;
  const int textRows = row2 - row1 - 1;
  const int total = std::accumulate(
      buttons.begin(), buttons.end(), 0,
      [](int sum, const Button& b) { return sum + static_cast<int>(ButtonText(b.label).size()); });
  const int count = static_cast<int>(buttons.size());
  if (!InteriorFits(row1, col1, row2, col2) || textRows < 1 || total + count - 1 > width) return 0;
  // Buttons spread evenly over the last row.
  const int gap = (width - total) / (count + 1);
  int col = col1 + gap;
  for (Button& b : buttons) {
    b.col = col;
    col += static_cast<int>(ButtonText(b.label).size()) + gap;
  }

  Window frame;
  frame.handle = kAlertHandle;
  frame.row1 = row1, frame.col1 = col1, frame.row2 = row2, frame.col2 = col2;
  frame.textAttr = frame.frameAttr = kBoxAttr;
  frame.modal = true;
  frame.borderType = 2;
  Open(frame, 0, "");
  Window* box = Current();

  int row = 1;
  for (const std::string& line : text::SplitLines(text)) {
    for (const std::string& part : text::LayoutText(mode, line, width)) {
      if (row > textRows) break;
      PutText(row1 + row - 1, col1, part, kBoxAttr, col2);
      ++row;
    }
  }
  textAttr_ = kBoxAttr;
  textRow_ = row1 + std::min(row, textRows) - 1;
  textCol_ = col1;
  const int separator = row2 - 1;
  PutText(separator, col1, std::string(width, static_cast<char>(kHorizontal)), kBoxAttr, col2);
  screen_.At(separator, col1 - 1).ch = kTeeLeft;
  screen_.At(separator, col2 + 1).ch = kTeeRight;

  size_t focus = 0;
  int16_t result = -1;
  while (result < 0) {
    DrawButtons(buttons, row2, focus);
    const Event e = NextEvent();
    if (e.type == Event::Type::Mouse) {
      for (const Button& b : buttons) {
        const int end = b.col + static_cast<int>(ButtonText(b.label).size());
        if (e.row == row2 && e.col >= b.col && e.col < end) result = b.result;
      }
      continue;
    }
    switch (e.key) {
      case Key::Tab:
      case Key::Right:
        focus = (focus + 1) % buttons.size();
        break;
      case Key::BackTab:
      case Key::Left:
        focus = (focus + buttons.size() - 1) % buttons.size();
        break;
      case Key::Enter:
        result = buttons[focus].result;
        break;
      case Key::Char:
        if (e.ch == ' ') result = buttons[focus].result;
        break;
      case Key::Esc: {
        auto cancel = std::find_if(buttons.begin(), buttons.end(),
                                   [](const Button& b) { return b.label == "Cancel"; });
        result = cancel == buttons.end() ? 0 : cancel->result;
        break;
      }
      default:
        break;
    }
  }
  Close(box);
  return result;
}

}  // namespace velmora::ui
