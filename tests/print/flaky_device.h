#pragma once
// A printer device for tests that takes only part of a write, or fails it, as planned.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <deque>

namespace velmora {

// A device that takes at most `limit` bytes of a write, or fails it with `error`; once
// the plan is used up it takes everything. A step marked `forever` stays for every write
// after it: a device that never makes progress, however fast the writer tries.
struct Step {
  size_t limit;
  int error = 0;
  bool forever = false;
};
constexpr size_t kAll = SIZE_MAX;

class FlakyDevice {
 public:
  explicit FlakyDevice(std::deque<Step> steps) : steps_(std::move(steps)) {}
  ssize_t operator()(int fd, const void* data, size_t size) {
    if (steps_.empty()) return write(fd, data, size);
    const Step step = steps_.front();
    if (!step.forever) steps_.pop_front();
    if (step.error != 0) {
      errno = step.error;
      return -1;
    }
    return write(fd, data, std::min(size, step.limit));
  }

 private:
  std::deque<Step> steps_;
};

}  // namespace velmora
