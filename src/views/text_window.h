#pragma once
// A framed window of text that the user reads by scrolling: Up and Down move a line,
// PgUp and PgDn a page, Home and End go to the first and the last page, and Esc or
// Enter leaves. The views that are text (the start-age grid, the odds) show themselves
// in it.

#include <string>
#include <string_view>
#include <vector>

#include "ui/kit.h"

namespace velmora {

// The columns a line has in the window; a longer line is broken at blanks.
inline constexpr int kTextWindowWidth = 77;
// The lines shown at once.
inline constexpr int kTextWindowRows = 20;

// Shows the lines under the title until the user leaves; the screen under the window
// comes back as it was.
void ShowTextWindow(ui::Kit& kit, std::string_view title, const std::vector<std::string>& lines);

// The lines of a text, split at its line ends; a line end at the very end adds no line.
std::vector<std::string> TextLines(std::string_view text);

}  // namespace velmora
