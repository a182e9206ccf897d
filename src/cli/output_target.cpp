#include "cli/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/atomic_file.h"
#include "print/quiet_write.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

enum class Kind { kPlainFile, kWrittenThrough, kRefused };

struct Target {
  Kind kind = Kind::kRefused;
  std::string path;  // with every link at its end followed
  std::string problem;
  bool fifo = false;
};

Target Refused(std::string problem) {
  return {Kind::kRefused, "", std::move(problem), false};
}

// A link's text names a path from the link's own folder unless it starts at the root.
std::string LinkTarget(const std::string& link, const std::string& text) {
  if (text.starts_with("/")) return text;
  return FolderOf(link) + "/" + text;
}

std::optional<std::string> FolderProblem(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string shown = text::EscapedText(folder);
  struct stat info;
  if (stat(folder.c_str(), &info) != 0)
    return "the folder " + shown + " cannot be used: " + std::strerror(errno);
  if (!S_ISDIR(info.st_mode)) return shown + " is not a folder";
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder " + shown + " is not writable: " + std::strerror(errno);
  return std::nullopt;
}

Target LookAt(std::string path) {
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) {
      // A new file, also at the end of a link that leads nowhere yet.
      if (errno == ENOENT) return {Kind::kPlainFile, path, "", false};
      const std::string reason = std::strerror(errno);
      return Refused(FolderProblem(path).value_or(reason));
    }
    if (S_ISREG(info.st_mode)) return {Kind::kPlainFile, path, "", false};
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
      return {Kind::kWrittenThrough, path, "", S_ISFIFO(info.st_mode)};
    if (S_ISDIR(info.st_mode)) return Refused("is a folder");
    if (!S_ISLNK(info.st_mode)) return Refused("is not a plain file, a FIFO or a character device");
    std::string text(static_cast<size_t>(info.st_size) + 1, '\0');
    const ssize_t length = readlink(path.c_str(), text.data(), text.size());
    if (length < 0) return Refused(std::strerror(errno));
    text.resize(static_cast<size_t>(length));
    path = LinkTarget(path, text);
  }
  return Refused(std::strerror(ELOOP));
}

// Without O_NONBLOCK, opening a FIFO would wait for a reader, perhaps for ever; with it
// the open fails at once when there is none. Writes wait again once it is open.
std::optional<std::string> WriteThrough(const Target& target, std::string_view text) {
  const int fd = open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENXIO && target.fifo) return "no program reads from the FIFO";
  if (fd < 0) return std::strerror(errno);
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::optional<std::string> problem;
  if (!WriteAllQuietly(fd, text)) problem = std::strerror(errno);
  if (close(fd) != 0 && !problem) problem = std::strerror(errno);
  return problem;
}

}  // namespace

std::optional<std::string> OutputTargetProblem(const std::string& path) {
  const Target target = LookAt(path);
  if (target.kind == Kind::kRefused) return target.problem;
  if (target.kind == Kind::kWrittenThrough) return std::nullopt;
  return FolderProblem(target.path);
}

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view text) {
  const Target target = LookAt(path);
  switch (target.kind) {
    case Kind::kPlainFile:
      return ReplaceFile(target.path, text);
    case Kind::kWrittenThrough:
      return WriteThrough(target, text);
    case Kind::kRefused:
      break;
  }
  return target.problem;
}

}  // namespace velmora
