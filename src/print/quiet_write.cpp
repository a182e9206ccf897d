#include "print/quiet_write.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace velmora {

namespace {

constexpr int kHeldBack[] = {SIGPIPE, SIGXFSZ};

}  // namespace

ssize_t WriteQuietly(int fd, const void* data, size_t size) {
  sigset_t held, previous;
  sigemptyset(&held);
  for (const int signal : kHeldBack) sigaddset(&held, signal);
  pthread_sigmask(SIG_BLOCK, &held, &previous);
  sigset_t pendingBefore;
  sigpending(&pendingBefore);
  const ssize_t written = write(fd, data, size);
  const int error = errno;
  // A signal this write raised (also one that cut a write short, which still counts
  // the bytes it took) is taken away before the mask is restored; one that was already
  // waiting is left for its owner.
  sigset_t pendingAfter;
  sigpending(&pendingAfter);
  for (const int signal : kHeldBack) {
    if (!sigismember(&pendingAfter, signal) || sigismember(&pendingBefore, signal)) continue;
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    const timespec noWait{};
    sigtimedwait(&one, nullptr, &noWait);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return written;
}

bool WriteAllQuietly(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = WriteQuietly(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace velmora
