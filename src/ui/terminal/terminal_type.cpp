#include "ui/terminal/terminal_type.h"

#include <curses.h>
#include <term.h>

namespace velmora::ui {

bool TerminalCanShowScreen(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != OK) return false;
  const char* cup = tigetstr("cup");
  const bool moves = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
  const bool hardCopy = tigetflag("hc") > 0;
  del_curterm(cur_term);
  return moves && !hardCopy;
}

}  // namespace velmora::ui
