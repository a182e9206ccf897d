// Wires the real terminal, the screen kit, the printer and the planning session
// together, and turns the ways the program can end into an exit status.
#include <cstdio>
#include <exception>
#include <typeinfo>

#include "shell/error_trap.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "ui/kit.h"
#include "ui/ncurses_terminal.h"

namespace {

// Until a printer is configured every output step reports "printer not available".
class NoPrinter : public velmora::Printer {
 public:
  void PrintLine(std::string_view) override { Fail(); }
  void EndReport() override { Fail(); }

 private:
  [[noreturn]] static void Fail() {
    throw velmora::PrinterError{velmora::PrinterCondition::kNotAvailable};
  }
};

int RunInteractive() {
  velmora::ui::NcursesTerminal terminal;
  velmora::ui::Kit kit(terminal);
  NoPrinter printer;
  velmora::Session session(kit, printer);
  try {
    velmora::RunVelmora(session);
  } catch (const velmora::ProgramExit& exit) {
    terminal.Shutdown(true);
    return exit.status;
  } catch (const velmora::ui::MenuBarTooLong& stop) {
    terminal.Shutdown(false);
    std::fprintf(stderr, "%s\n", stop.message.c_str());
    return 1;
  } catch (const std::exception& error) {
    velmora::ShowFatalError(kit);
    terminal.Shutdown(true);
    std::fprintf(stderr, "velmora: unhandled error: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main() {
  try {
    return RunInteractive();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora: %s\n", error.what());
    return 1;
  }
}
