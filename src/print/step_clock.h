#pragma once
// How long a printer output step may wait. A step that makes no progress for the
// patience's limit becomes the time-out condition; while it waits, the user can give
// the report up at once with Esc.

#include <chrono>
#include <functional>

namespace velmora {

struct Patience {
  std::chrono::milliseconds limit{10000};
  // Asked between short waits: true once the user has given the report up. Unset, no one
  // can.
  std::function<bool()> givenUp;
};

class StepClock {
 public:
  explicit StepClock(const Patience& patience);

  // Some bytes went out: the limit counts again from now.
  void Progress();

  // Waits a short while for fd to be ready for events (POLLIN, POLLOUT), or with fd -1
  // only lets the while pass. True when fd is ready. Throws PrinterError (time-out)
  // once the limit has passed since the last progress, and PrintAbandoned when the user
  // has given up.
  bool Wait(int fd, short events);

 private:
  const Patience& patience_;
  std::chrono::steady_clock::time_point since_;
};

}  // namespace velmora
