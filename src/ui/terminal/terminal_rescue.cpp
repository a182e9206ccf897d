#include "ui/terminal/terminal_rescue.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>

namespace velmora::ui {

namespace {

struct SignalEntry {
  int number;
  bool raiseAgain;  // end by the default action rather than by exit status
  struct sigaction former;
};

// Signal handlers can reach nothing but static storage, so the rescue keeps its state
// here. The bytes live in a fixed buffer: a handler must not touch the heap.
struct Rescue {
  int fd = -1;
  termios shellMode{};
  bool haveShellMode = false;
  std::array<char, 512> undo{};
  size_t undoLength = 0;
  std::atomic<bool> armed{false};
  std::atomic<pid_t> helperGroup{0};
  std::terminate_handler formerTerminate = nullptr;
  // Every catchable signal whose default action ends the program.
  std::array<SignalEntry, 17> signals{{{SIGINT, false, {}},
                                       {SIGTERM, false, {}},
                                       {SIGHUP, false, {}},
                                       {SIGQUIT, true, {}},
                                       {SIGSEGV, true, {}},
                                       {SIGABRT, true, {}},
                                       {SIGBUS, true, {}},
                                       {SIGFPE, true, {}},
                                       {SIGILL, true, {}},
                                       {SIGPIPE, true, {}},
                                       {SIGUSR1, true, {}},
                                       {SIGUSR2, true, {}},
                                       {SIGALRM, true, {}},
                                       {SIGVTALRM, true, {}},
                                       {SIGPROF, true, {}},
                                       {SIGXCPU, true, {}},
                                       {SIGXFSZ, true, {}}}};
};

Rescue rescue;

// Only async-signal-safe calls: it runs inside signal handlers. A program in the
// background (stopped with Ctrl+Z, then killed) gave the terminal back as it stopped;
// writing to it or setting its mode now would stop the program again (SIGTTOU) and put
// the reset sequences over the shell's screen.
void RestoreNow() {
  if (!rescue.armed.exchange(false)) return;
  const pid_t foreground = tcgetpgrp(rescue.fd);
  if (foreground > 0 && foreground != getpgrp()) return;
  size_t done = 0;
  while (done < rescue.undoLength) {
    const ssize_t n = write(rescue.fd, rescue.undo.data() + done, rescue.undoLength - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (rescue.haveShellMode) tcsetattr(rescue.fd, TCSANOW, &rescue.shellMode);
}

bool RaisesAgain(int number) {
  for (const SignalEntry& entry : rescue.signals) {
    if (entry.number == number) return entry.raiseAgain;
  }
  return true;
}

// Async-signal-safe as well.
void EndHelperNow() {
  if (const pid_t group = rescue.helperGroup.exchange(0); group > 0) kill(-group, SIGKILL);
}

extern "C" void OnSignal(int number) {
  EndHelperNow();
  RestoreNow();
  if (!RaisesAgain(number)) _exit(128 + number);
  // SA_RESETHAND has put the default action back; SA_NODEFER lets it strike now.
  raise(number);
}

void OnTerminate() {
  EndHelperNow();
  RestoreNow();
  if (rescue.formerTerminate) rescue.formerTerminate();
  std::abort();
}

void RestoreAtExit() {
  EndHelperNow();
  RestoreNow();
}

}  // namespace

void InstallTerminalRescue(int terminalFd) {
  rescue.fd = terminalFd;
  rescue.haveShellMode = tcgetattr(terminalFd, &rescue.shellMode) == 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (SignalEntry& entry : rescue.signals) {
    action.sa_flags = entry.raiseAgain ? SA_RESETHAND | SA_NODEFER : 0;
    sigaction(entry.number, &action, &entry.former);
  }
  rescue.formerTerminate = std::set_terminate(OnTerminate);
  static const bool registered = std::atexit(RestoreAtExit) == 0;
  (void)registered;
}

void ArmTerminalRescue(std::string undoBytes) {
  rescue.undoLength = std::min(undoBytes.size(), rescue.undo.size());
  std::copy_n(undoBytes.begin(), rescue.undoLength, rescue.undo.begin());
  rescue.armed = true;
}

void EndWithProgram(int processGroup) {
  rescue.helperGroup = processGroup;
}

void RemoveTerminalRescue() {
  rescue.armed = false;
  for (const SignalEntry& entry : rescue.signals) sigaction(entry.number, &entry.former, nullptr);
  std::set_terminate(rescue.formerTerminate);
}

}  // namespace velmora::ui
