#include "shell/error_trap.h"

namespace velmora {

void ShowFatalError(ui::Kit& kit) {
  static const char* const kLines[] = {
      "An error has been detected that causes the program to stop.",
      "",
      "The most usual is a data entry that is out of the range of",
      "the variable that is allowed, such as the year 19990.",
      "",
      "Please re-start the program and re-check",
      "your entry values.",
  };
  for (const char* line : kLines) kit.PrintText(line, true);
  kit.Present();
}

}  // namespace velmora
