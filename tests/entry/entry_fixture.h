#pragma once
// An input screen on a scripted terminal, over the start-up plan.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "plan/plan.h"
#include "print/printer.h"
#include "session/session.h"
#include "ui/kit.h"
#include "ui/terminal/scripted_terminal.h"

namespace velmora {

class NullPrinter : public Printer {
 public:
  void PrintLine(std::string_view) override {}
  void EndReport() override {}
};

// Names the cases of a table by their name field.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& c) {
  return c.param.name;
}

class EntryScreenTest : public ::testing::Test {
 protected:
  EntryScreenTest() {
    SetDefaultInputs(s.plan);
    UseRuleSet(s.plan, RuleSet::k1994);
  }

  // Runs the screen over the queued keys. True when it closed by itself, false when
  // it was still waiting for a key as the script ran out; the terminal then shows the
  // screen as the user saw it at that wait, and the screen's windows are taken away
  // and the mouse shown again so that it can be run again.
  bool Run(void (*screen)(Session&)) {
    try {
      screen(s);
      return true;
    } catch (const ui::ScriptExhausted&) {
      kit.CloseWindow(0);
      while (kit.mouseHideCount() > 0) kit.ShowMouse();
      return false;
    }
  }

  // Opens the entry box on the selected row (Enter) and types text into it.
  void Enter(std::string_view text) { term.Press(ui::Key::Enter).Type(text).Press(ui::Key::Enter); }

  // Chooses "eXit" on the Files menu, which the shell would carry out.
  void ChooseOnMenuBar() { term.Alt('f').Press(ui::Key::Enter); }

  // The user's view: highlighted cells are light grey on black.
  bool Highlighted(int row, int col) const { return term.Attr(row, col) == 0x07; }

  ui::ScriptedTerminal term;
  ui::Kit kit{term};
  NullPrinter printer;
  Session s{kit, printer};
  PlanInputs& in = s.plan.inputs;
};

}  // namespace velmora
