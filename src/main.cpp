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

// The error trap's last resort: the explanation stays on the screen, the error's own
// description goes to standard error, and the program ends with a failure status.
int StopOnError(velmora::ui::Kit& kit, velmora::ui::NcursesTerminal& terminal,
                const char* description) {
  velmora::ShowFatalError(kit);
  terminal.Shutdown(true);
  std::fprintf(stderr, "velmora: unhandled error: %s\n", description);
  return 1;
}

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
    return StopOnError(kit, terminal, error.what());
  } catch (...) {
    return StopOnError(kit, terminal, "unknown error");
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
