#include "cli/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "print/quiet_write.h"
#include "ui/quoted_text.h"

namespace velmora {
namespace {

// A path is split at its last slash, as the system reads it: "a//b" is b in a, "/b" is b
// in /, and a name without a slash is in the working folder.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  const size_t folderEnd = path.find_last_not_of('/', slash);
  return folderEnd == std::string::npos ? "/" : path.substr(0, folderEnd + 1);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Reason() {
  return std::strerror(errno);
}

// The mode the file gets: that of the file it replaces, else what a new file would get.
mode_t ModeFor(const std::string& path) {
  struct stat old;
  if (stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Fills the new file and makes it durable; the caller removes it when this fails.
std::optional<std::string> FillNewFile(int fd, std::string_view text, mode_t mode) {
  if (fchmod(fd, mode) != 0) return Reason();
  // A file-size limit gives EFBIG here rather than a signal that ends the program.
  if (!WriteAllQuietly(fd, text)) return Reason();
  if (fsync(fd) != 0) return Reason();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceTargetProblem(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string shown = ui::EscapedText(folder);
  struct stat info;
  if (stat(folder.c_str(), &info) != 0)
    return "the folder " + shown + " cannot be used: " + Reason();
  if (!S_ISDIR(info.st_mode)) return shown + " is not a folder";
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder " + shown + " is not writable: " + Reason();
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return "is not a plain file";
  return std::nullopt;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view text) {
  const std::string folder = FolderOf(path);
  const mode_t mode = ModeFor(path);
  std::string temporary = folder + "/." + NameOf(path) + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Reason();
  std::optional<std::string> problem = FillNewFile(fd, text, mode);
  if (close(fd) != 0 && !problem) problem = Reason();
  if (!problem && rename(temporary.c_str(), path.c_str()) != 0) problem = Reason();
  if (problem) {
    unlink(temporary.c_str());
    return problem;
  }
  // The rename itself is kept only once the folder is on the disk too.
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return std::nullopt;
}

}  // namespace velmora
