#include "cli/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

// Reads all that fd gives into text, grown as it comes rather than set aside in
// advance; or says why it cannot.
std::optional<std::string> ReadAll(int fd, const std::string& kind, std::string& text) {
  char chunk[16384];
  while (text.size() <= kLargestInputFile) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got == 0) {
      if (text.empty()) return "is empty, not " + kind;
      return std::nullopt;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::string("cannot be read: ") + std::strerror(errno);
    text.append(chunk, static_cast<size_t>(got));
  }
  return "is larger than 1 MiB, too large for " + kind;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, const std::string& kind,
                                         std::string& text) {
  if (path == "-") return ReadAll(STDIN_FILENO, kind, text);
  // Without O_NONBLOCK, opening a FIFO waits for a writer, perhaps for ever; one without
  // a writer then reads as empty. Reads wait again once the file is open.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::optional<std::string> problem = ReadAll(fd, kind, text);
  close(fd);
  return problem;
}

}  // namespace velmora
