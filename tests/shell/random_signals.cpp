#include "random_signals.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ui/terminal/job_control.h"
#include "ui/terminal/terminal_rescue.h"

namespace velmora {
namespace {

// The state of a child that ran body, once it has ended.
int ChildStatus(void (*body)(int), int fd) {
  const pid_t child = fork();
  if (child == 0) {
    body(fd);
    _exit(0);
  }
  int status = 0;
  if (child < 0) return -1;
  // A stopped child is sent on.
  while (waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status)) kill(child, SIGCONT);
  return status;
}

void StopHere(int) {
  ui::InstallJobControl();
  raise(SIGSTOP);
  _exit(ui::TakeContinued() ? 0 : 1);
}

void DieOfUser1(int fd) {
  ui::InstallTerminalRescue(fd);
  ui::ArmTerminalRescue("restored");
  raise(SIGUSR1);
}

std::string StopFromOutside() {
  const int status = ChildStatus(StopHere, -1);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  return "after SIGSTOP and SIGCONT the continue was not noted";
}

std::string FatalUser1() {
  int ends[2];
  if (pipe(ends) != 0) return "no pipe";
  const int status = ChildStatus(DieOfUser1, ends[1]);
  close(ends[1]);
  char undo[16] = {};
  const ssize_t n = read(ends[0], undo, sizeof undo - 1);
  close(ends[0]);
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGUSR1)
    return "SIGUSR1 did not end the program by that signal";
  if (n <= 0 || std::string(undo) != "restored") return "SIGUSR1 left the terminal unrestored";
  return "";
}

}  // namespace

std::string SendRandomSignal(std::mt19937& rng, int& stopsSent) {
  switch (rng() % 3) {
    case 0:
      raise(SIGTSTP);
      raise(SIGCONT);
      ++stopsSent;
      return "";
    case 1:
      return StopFromOutside();
    default:
      return FatalUser1();
  }
}

}  // namespace velmora
