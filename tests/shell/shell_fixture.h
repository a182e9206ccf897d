#pragma once
// A whole session on a scripted terminal, with a printer that prints nowhere.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/printer.h"
#include "session/session.h"
#include "ui/kit.h"
#include "ui/terminal/scripted_terminal.h"

namespace velmora {

class NullPrinter : public Printer {
 public:
  void PrintLine(std::string_view line) override { lines.emplace_back(line); }
  void EndReport() override {}
  std::vector<std::string> lines;
};

class ShellTest : public ::testing::Test {
 protected:
  ui::ScriptedTerminal term;
  ui::Kit kit{term};
  NullPrinter printer;
  Session s{kit, printer};
};

}  // namespace velmora
