#include "print/output_step.h"

#include "session/main_screen.h"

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

namespace {

// Current law offers a file when there is no printer at all.
bool OffersFile(PrinterCondition condition, RuleSet rules) {
  return IsCurrentLaw(rules) && condition == PrinterCondition::kNotAvailable;
}

bool IsFileKey(const ui::Event& key) {
  return key.key == ui::Key::Char && (key.ch == 'f' || key.ch == 'F');
}

}  // namespace

std::vector<std::string> PrinterMessageLines(PrinterCondition condition, RuleSet rules) {
  std::vector<std::string> lines = PrinterConditionLines(condition);
  if (OffersFile(condition, rules))
    lines.back() = "Press any key to try again, F to print to a file, Esc to give up";
  else if (IsCurrentLaw(rules))
    lines.back() = "Press any key to try again, Esc to give up";
  return lines;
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
      for (const std::string& line : PrinterMessageLines(error.condition, s.plan.inputs.rules))
        s.kit.PrintText(line, true);
      const ui::Event key = s.kit.WaitKey();
      if (key.key == ui::Key::Esc) {
        RedrawMainScreen(s);
        throw PrintAbandoned{};
      }
      if (OffersFile(error.condition, s.plan.inputs.rules) && IsFileKey(key)) {
        RedrawMainScreen(s);
        throw PrintToFileChosen{};
      }
      if (error.condition == PrinterCondition::kNotAvailable) RedrawMainScreen(s);
    }
  }
}

}  // namespace velmora
