#include "results/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "results/printer_condition.h"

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
  Open();
  WritePending();
}

void FilePrinter::EndReport() {
  if (fd_ < 0) return;
  const int result = close(fd_);
  fd_ = -1;
  // Linux releases the descriptor even when close fails, so a repeated call has nothing
  // left to do; the user has still been told that the last bytes may not have arrived.
  if (result != 0 && errno != EINTR) throw PrinterError{ConditionOfWriteError(errno)};
}

void FilePrinter::AbandonReport() {
  if (written_ > 0) lineBroken_ = true;
  pending_.clear();
  written_ = 0;
  Close();
}

void FilePrinter::Open() {
  if (fd_ >= 0) return;
  // A device that is missing (a printer unplugged) must not come back as a regular file
  // in /dev; any other missing file is created.
  const int create = path_.starts_with("/dev/") ? 0 : O_CREAT;
  fd_ = open(path_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | create, 0644);
  if (fd_ < 0) throw PrinterError{ConditionOfOpenError(errno)};
}

void FilePrinter::WritePending() {
  while (written_ < pending_.size()) {
    const ssize_t n = write_(fd_, pending_.data() + written_, pending_.size() - written_);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      // A device that went away is opened afresh on the retry; a regular file is
      // appended to, so the retry still carries on where this write stopped.
      Close();
      throw PrinterError{ConditionOfWriteError(error)};
    }
    written_ += static_cast<size_t>(n);
  }
  pending_.clear();
  written_ = 0;
}

void FilePrinter::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace velmora
