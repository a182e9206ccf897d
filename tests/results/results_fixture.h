#pragma once
// A session on a scripted terminal that keeps every screen the user was shown while a
// key was awaited, with a printer that can be made to fail chosen output steps.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "print/printer.h"
#include "print/printer_error.h"
#include "session/main_screen.h"
#include "session/session.h"
#include "shell/startup.h"
#include "ui/kit.h"
#include "ui/recording_terminal.h"
#include "ui/terminal/scripted_terminal.h"

namespace velmora {

// Records the report; an output step (counted from 0 over all PrintLine and EndReport
// calls that went through) can be made to fail with chosen conditions first.
class FakePrinter : public Printer {
 public:
  void PrintLine(std::string_view line) override {
    Attempt();
    lines.emplace_back(line);
  }
  void EndReport() override {
    Attempt();
    ++reportsEnded;
  }
  void Fail(int step, PrinterCondition condition, int times = 1) {
    for (int i = 0; i < times; ++i) faults_[step].push_back(condition);
  }
  std::vector<std::string> lines;
  int reportsEnded = 0;

 private:
  void Attempt() {
    std::deque<PrinterCondition>& pending = faults_[done_];
    if (!pending.empty()) {
      const PrinterCondition condition = pending.front();
      pending.pop_front();
      throw PrinterError{condition};
    }
    ++done_;
  }
  int done_ = 0;
  std::map<int, std::deque<PrinterCondition>> faults_;
};

// Whether text stands at row, col of a screen the user was shown.
inline bool ShowsAt(const ui::Screen& screen, int row, int col, std::string_view text) {
  return screen.Text(row, col, static_cast<int>(text.size())) == text;
}

// The three heading lines of a shown comparison table: rows 3 to 5, columns 2 to 79.
inline std::vector<std::string> TableHeading(const ui::Screen& screen) {
  return {screen.Text(3, 2, 78), screen.Text(4, 2, 78), screen.Text(5, 2, 78)};
}

class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDefaultInputs(s.plan);
    UseRuleSet(s.plan, RuleSet::k1994);
    kit.InitMenus();
    DefineMenus(s);
  }
  // The first screen shown at a wait that holds the text.
  const ui::Screen& FirstFrameWith(std::string_view text) const {
    for (const ui::Screen& frame : term.frames) {
      for (int row = 1; row <= ui::kScreenRows; ++row) {
        if (frame.Text(row).find(text) != std::string::npos) return frame;
      }
    }
    ADD_FAILURE() << "never shown: " << text;
    return term.frames.front();
  }
  const ui::Screen& Summary() const { return FirstFrameWith("Press any key to continue"); }
  const ui::Screen& Table() const { return FirstFrameWith("Use UP/Down keys to scroll data."); }
  // Results / Show on Screen, a key for the summary, then the table's keys and Enter.
  void ShowOnScreen(int downs = 0) {
    term.Type("rs").Press(ui::Key::Enter).Press(ui::Key::Down, downs).Press(ui::Key::Enter);
    RunMainLoopOnce(s);
  }
  RecordingTerminal term;
  ui::Kit kit{term};
  FakePrinter printer;
  Session s{kit, printer};
};

}  // namespace velmora
