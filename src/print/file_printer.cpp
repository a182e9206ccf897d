#include "print/file_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "print/printer_condition.h"
#include "text/quoted_text.h"

namespace velmora {

FilePrinter::FilePrinter(std::string path, WriteFunction write)
    : path_(std::move(path)), write_(std::move(write)) {}

FilePrinter::~FilePrinter() {
  Close();
}

void FilePrinter::PrintLine(std::string_view line) {
  // Pending bytes mean the caller is repeating the step that failed.
  if (pending_.empty()) {
    std::string bytes(lineBroken_ ? 1 : 0, '\n');
    bytes.append(line);
    bytes += '\n';
    pending_ = std::move(bytes);
    lineBroken_ = false;
    written_ = 0;
  }
  StepClock clock(patience());
  Open(clock);
  WritePending(clock);
}

void FilePrinter::EndReport() {
  if (fd_ < 0) return;
  const int result = close(fd_);
  fd_ = -1;
  // Linux releases the descriptor even when close fails, so a repeated call has nothing
  // left to do; the user has still been told that the last bytes may not have arrived.
  if (result != 0 && errno != EINTR) throw PrinterError{ConditionOfWriteError(errno)};
}

std::string FilePrinter::Destination() const {
  return text::EscapedText(path_);
}

void FilePrinter::AbandonReport() {
  if (written_ > 0) lineBroken_ = true;
  pending_.clear();
  written_ = 0;
  Close();
}

namespace {

bool IsFifo(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

void FilePrinter::Open(StepClock& clock) {
  // A device that is missing (a printer unplugged) must not come back as a regular file
  // in /dev; any other missing file is created. Nothing blocks: a device or FIFO that
  // is not ready is waited for with the step's clock.
  const int create = path_.starts_with("/dev/") ? 0 : O_CREAT;
  const int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | create;
  while (fd_ < 0) {
    fd_ = open(path_.c_str(), flags, 0644);
    if (fd_ >= 0) return;
    const int error = errno;
    // A FIFO without a reader yet.
    const bool noReader = error == ENXIO && IsFifo(path_);
    if (error != EINTR && !noReader) throw PrinterError{ConditionOfOpenError(error)};
    clock.Wait(-1, 0);
  }
}

void FilePrinter::WritePending(StepClock& clock) {
  while (written_ < pending_.size()) {
    const ssize_t n = write_(fd_, pending_.data() + written_, pending_.size() - written_);
    if (n < 0 && errno == EINTR) continue;
    // The device or FIFO is still busy with what it has: waiting is bounded by the clock,
    // and a time-out keeps the descriptor and the unwritten rest for the retry.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      clock.Wait(fd_, POLLOUT);
      continue;
    }
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      // A device that went away is opened afresh on the retry; a regular file is
      // appended to, so the retry still carries on where this write stopped.
      Close();
      throw PrinterError{ConditionOfWriteError(error)};
    }
    written_ += static_cast<size_t>(n);
    clock.Progress();
  }
  pending_.clear();
  written_ = 0;
}

void FilePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace velmora
