#pragma once
// What the terminal database says of the terminal that TERM names.

namespace velmora::ui {

// Whether the database knows the terminal and it can show a screen: it moves its cursor
// (not dumb, not hard-copy). Asked of the database alone, without starting curses, whose
// newterm keeps memory it never gives back when it fails.
bool TerminalCanShowScreen(int fd);

}  // namespace velmora::ui
