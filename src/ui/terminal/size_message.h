#pragma once
// What a terminal too small for the screen shows instead of it.

#include <string>
#include <string_view>
#include <vector>

namespace velmora::ui {

// rows and cols are the terminal's size.
std::string TerminalTooSmallMessage(int rows, int cols);

// The text broken at blanks into lines of at most width characters; a word longer than
// a line is cut.
std::vector<std::string> WrapAtBlanks(std::string_view text, int width);

}  // namespace velmora::ui
