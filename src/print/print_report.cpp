#include "print/print_report.h"

#include <functional>
#include <string>

#include "plan/rule_set.h"
#include "print/output_step.h"
#include "print/printer.h"
#include "results/report_lines.h"
#include "results/report_title.h"
#include "session/main_screen.h"
#include "ui/notice_box.h"

namespace velmora {
namespace {

// Where a printer message appears: over the middle of the main screen, in the colours
// of the windows, so it reads clearly against the dotted background.
constexpr int16_t kMessageRow = 10;
constexpr int16_t kMessageColumn = 1;

bool AskPrinterReady(ui::Kit& kit) {
  const std::string text =
      std::string("|||||") +
      "    Please be sure that your printer is ready prior to continuing.||||||" +
      "               Press TAB to select and then Press ENTER|";
  return kit.AlertBox(1, text, 6, 5, 21, 75, "Yes. Continue", "Return to Main Menu", "") != 2;
}

// The box's shadow falls on row 23, where it would show the status line darkened; under
// current law the line is taken off while the box stands, and comes back with the main
// screen when the user turns back.
bool AskPrinterReady(Session& s) {
  if (!IsCurrentLaw(s.plan.inputs.rules)) return AskPrinterReady(s.kit);
  ClearStatusLine(s);
  if (AskPrinterReady(s.kit)) return true;
  RedrawMainScreen(s);
  return false;
}

// Every attempt puts the text cursor back in the message place. A retry first redraws
// the main screen, so that the message the user has just answered goes away and a new
// one never mixes with the remains of an old one.
void PrintStep(Session& s, const std::function<void()>& output) {
  bool retry = false;
  RunOutputStep(s, [&] {
    if (retry) RedrawMainScreen(s);
    retry = true;
    s.kit.LocateCursor(kMessageRow, kMessageColumn);
    s.kit.SetColor(0, 7);
    output();
  });
}

}  // namespace

void PrintReport(Session& s) {
  if (!AskPrinterReady(s)) return;
  try {
    const ReportTitle title = TitleOfRun(s.planFile ? s.planFile : s.saveFile);
    for (const std::string& line : ReportLines(s.plan, title)) {
      PrintStep(s, [&] { s.printer.PrintLine(line); });
    }
    PrintStep(s, [&] { s.printer.EndReport(); });
  } catch (...) {
    // Given up, or to be printed to a file instead: the next report starts afresh.
    s.printer.AbandonReport();
    s.kit.Repaint();
    throw;
  }
  RedrawMainScreen(s);
  // A printer that is a terminal (the user's own, say) has written over the screen.
  s.kit.Repaint();
  if (IsCurrentLaw(s.plan.inputs.rules))
    ui::ShowNotice(s.kit, "Printed to " + s.printer.Destination());
}

}  // namespace velmora
