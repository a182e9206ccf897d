#include "shell/error_trap.h"

#include "shell/main_screen.h"

namespace velmora {

const std::vector<std::string>& PrinterConditionLines(PrinterCondition condition) {
  static const std::vector<std::string> timeOut{"Check your printer", "Press any key to continue"};
  static const std::vector<std::string> fault{"Turn printer on", "Press any key to continue"};
  static const std::vector<std::string> paper{"Check printer paper", "Press any key to continue"};
  static const std::vector<std::string> missing{"Printer not available.", "",
                                                "Press any key to continue"};
  switch (condition) {
    case PrinterCondition::kTimeOut:
      return timeOut;
    case PrinterCondition::kFault:
      return fault;
    case PrinterCondition::kOutOfPaper:
      return paper;
    case PrinterCondition::kNotAvailable:
      break;
  }
  return missing;
}

void RunOutputStep(Session& s, const std::function<void()>& step) {
  while (true) {
    try {
      step();
      return;
    } catch (const PrintAbandoned&) {
      // Esc while the step waited on the printer.
      RedrawMainScreen(s);
      throw;
    } catch (const PrinterError& error) {
      for (const std::string& line : PrinterConditionLines(error.condition))
        s.kit.PrintText(line, true);
      const ui::Event key = s.kit.WaitKey();
      if (key.key == ui::Key::Esc) {
        RedrawMainScreen(s);
        throw PrintAbandoned{};
      }
      if (error.condition == PrinterCondition::kNotAvailable) RedrawMainScreen(s);
    }
  }
}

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
