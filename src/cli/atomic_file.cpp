#include "cli/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "print/quiet_write.h"

namespace velmora {
namespace {

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Reason() {
  return std::strerror(errno);
}

// The signals that end the program (or stop it) without being a fault of its own, held
// back while a new file exists under its temporary name.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                             SIGPROF, SIGXCPU, SIGTSTP})
      sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// ".velmora-" and eight hex digits that stand for the file's name, then "-": the start
// of the temporary names of that file, told apart from those of others in its folder.
std::string TemporaryPrefix(const std::string& path) {
  uint32_t mark = 2166136261u;  // FNV-1a
  for (const unsigned char c : NameOf(path)) mark = (mark ^ c) * 16777619u;
  char text[20];
  std::snprintf(text, sizeof text, ".velmora-%08x-", mark);
  return text;
}

constexpr size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// A temporary file of path's left behind by a kill that could not wait: one of this
// user's plain files under a name of the same pattern.
void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kRandomPart || !name.starts_with(prefix)) continue;
    const std::string path = folder + "/" + name;
    struct stat info;
    if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
      unlink(path.c_str());
  }
  closedir(dir);
}

// The new file gets the old one's owner and group where the process may give them:
// root may; others may at most give a group they belong to, else the file stays theirs.
void TakeOwner(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
  [[maybe_unused]] const int groupOnly = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

// What a new file would get from the umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Fills the new file and makes it durable; the caller removes it when this fails. The
// mode is set after the owner, since a change of owner clears the set-ID bits.
std::optional<std::string> FillNewFile(int fd, std::string_view text, const std::string& path) {
  struct stat old;
  mode_t mode = NewFileMode();
  if (stat(path.c_str(), &old) == 0) {
    TakeOwner(fd, old);
    mode = old.st_mode & 07777;
  }
  if (fchmod(fd, mode) != 0) return Reason();
  // A file-size limit gives EFBIG here rather than a signal that ends the program.
  if (!WriteAllQuietly(fd, text)) return Reason();
  if (fsync(fd) != 0) return Reason();
  return std::nullopt;
}

// The rename itself is kept only once the folder is on the disk too.
void SyncFolder(const std::string& folder) {
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  fsync(dir);
  close(dir);
}

}  // namespace

// A path is split at its last slash, as the system reads it: "a//b" is b in a, "/b" is b
// in /, and a name without a slash is in the working folder.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  const size_t folderEnd = path.find_last_not_of('/', slash);
  return folderEnd == std::string::npos ? "/" : path.substr(0, folderEnd + 1);
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view text) {
  const std::string folder = FolderOf(path);
  const std::string prefix = TemporaryPrefix(path);
  const SignalsHeld held;
  RemoveLeftovers(folder, prefix);
  std::string temporary = folder + "/" + prefix + std::string(kRandomPart, 'X');
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Reason();
  std::optional<std::string> problem = FillNewFile(fd, text, path);
  if (close(fd) != 0 && !problem) problem = Reason();
  if (!problem && rename(temporary.c_str(), path.c_str()) != 0) problem = Reason();
  if (problem) {
    unlink(temporary.c_str());
    return problem;
  }
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace velmora
