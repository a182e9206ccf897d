#include "print/step_clock.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

#include "print/printer_error.h"

namespace velmora {
namespace {

// Short enough that Esc feels immediate, long enough to cost no CPU.
constexpr std::chrono::milliseconds kSlice{50};

}  // namespace

StepClock::StepClock(const Patience& patience)
    : patience_(patience), since_(std::chrono::steady_clock::now()) {}

void StepClock::Progress() {
  since_ = std::chrono::steady_clock::now();
}

bool StepClock::Wait(int fd, short events) {
  if (patience_.givenUp && patience_.givenUp()) throw PrintAbandoned{};
  const auto waited = std::chrono::steady_clock::now() - since_;
  if (waited >= patience_.limit) throw PrinterError{PrinterCondition::kTimeOut};
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(patience_.limit - waited);
  pollfd watched{fd, events, 0};
  const int ready = poll(
      &watched, 1, static_cast<int>(std::min(kSlice, left + std::chrono::milliseconds(1)).count()));
  return ready > 0 && fd >= 0;
}

}  // namespace velmora
