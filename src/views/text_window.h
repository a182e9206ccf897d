#pragma once
// A framed window of text that the user reads by scrolling: Up and Down move a line,
// PgUp and PgDn a page, Home and End go to the first and the last page, and Esc or
// Enter leaves. The views that are text (the start-age grid, the odds) show themselves
// in it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit.h"

namespace velmora {

// The columns a line has in the window; a longer line is broken at blanks.
inline constexpr int kTextWindowWidth = 77;
// The lines shown at once.
inline constexpr int kTextWindowRows = 20;

// Part of a line in a colour of its own: the line (from 0), its first column (from 0),
// the width and the attribute.
struct TextPaint {
  size_t line = 0;
  int column = 0;
  int width = 0;
  uint8_t attribute = 0;
};

struct TextPage {
  std::vector<std::string> lines;
  std::vector<TextPaint> paints;  // of lines that fit the window unbroken
  // A line that stays above the keys, such as the choices the text was made with.
  std::string settings;
};

// Called with a printable key the window has no use for: the new page when the key
// changed what is shown, else nothing.
using TextPageKey = std::function<std::optional<TextPage>(char key)>;

// Shows the page under the title until the user leaves; the screen under the window
// comes back as it was. A new page from onKey keeps the place in the text.
void ShowTextWindow(ui::Kit& kit, std::string_view title, TextPage page,
                    const TextPageKey& onKey = {});
void ShowTextWindow(ui::Kit& kit, std::string_view title, const std::vector<std::string>& lines);

// The lines of a text, split at its line ends; a line end at the very end adds no line.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace velmora
