#pragma once
// The screen as plain text lines, for what stays on the terminal after the program has
// left full-screen mode (the goodbye screen, the text of a fatal error).

#include <string>

#include "ui/terminal/screen.h"

namespace velmora::ui {

// Each row with its trailing blanks cut, followed by a line end; empty rows at the
// bottom are left out. Glyphs are UTF-8 when utf8, else their ASCII stand-ins.
std::string ScreenAsText(const Screen& screen, bool utf8);

}  // namespace velmora::ui
