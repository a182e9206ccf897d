#include "ui/terminal/job_control.h"

#include <signal.h>

#include <atomic>

namespace velmora::ui {
namespace {

std::atomic<bool> stopRequested{false};
std::atomic<bool> continued{false};
struct sigaction formerStop {};
struct sigaction formerContinue {};

extern "C" void OnStop(int) {
  stopRequested = true;
}

extern "C" void OnContinue(int) {
  continued = true;
}

// Without SA_RESTART the terminal's read returns at the signal instead of going on.
void Handle(int number, void (*handler)(int), struct sigaction* former) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(number, &action, former);
}

}  // namespace

void InstallJobControl() {
  Handle(SIGTSTP, OnStop, &formerStop);
  Handle(SIGCONT, OnContinue, &formerContinue);
}

void RemoveJobControl() {
  sigaction(SIGTSTP, &formerStop, nullptr);
  sigaction(SIGCONT, &formerContinue, nullptr);
}

bool TakeStopRequest() {
  return stopRequested.exchange(false);
}

bool TakeContinued() {
  return continued.exchange(false);
}

void StopNow() {
  struct sigaction ours {};
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(SIGTSTP, &byDefault, &ours);
  sigset_t stop, previous;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stop, &previous);
  raise(SIGTSTP);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace velmora::ui
