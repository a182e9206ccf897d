#include "cli/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

constexpr size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// Whether the name still leads to the file that fd has open.
bool StillNamed(int fd, const std::string& path) {
  struct stat open;
  struct stat named;
  return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

// A temporary file of path's left behind by a kill that could not wait: one of this
// user's plain files under a name of the same pattern whose lock nobody holds. A run
// that is still writing its file holds the lock, and the file is spared.
void RemoveLeftover(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) return;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  // The lock is held until the name is gone, so that a run whose new file this was and
  // that is waiting for the lock sees it unnamed and makes another.
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, path)) unlink(path.c_str());
  close(fd);
}

void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == prefix.size() + kRandomPart && name.starts_with(prefix))
      RemoveLeftover(folder + "/" + name);
  }
  closedir(dir);
}

// Another run's clean-up may open a new file before its lock is taken and remove it;
// the lock is then granted only once the name is gone, and another file is made.
constexpr int kMostTries = 100;

// A new file under a temporary name in folder, locked, still under that name; the
// descriptor, or -1 with errno set.
int LockedNewFile(std::string& temporary, const std::string& folder, const std::string& prefix) {
  for (int tries = 0; tries < kMostTries; ++tries) {
    temporary = folder + "/" + prefix + std::string(kRandomPart, 'X');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX) == 0 && StillNamed(fd, temporary)) return fd;
    close(fd);
  }
  errno = EAGAIN;
  return -1;
}

// For the tests of runs that share a file: with VELMORA_TEST_HOLD naming a FIFO, the
// first new file of the run, whole and locked, waits under its temporary name until the
// FIFO's writer closes it.
void HoldForTest() {
  static bool held = false;
  const char* fifo = std::getenv("VELMORA_TEST_HOLD");
  if (fifo == nullptr || held) return;
  held = true;
  const int fd = open(fifo, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  char byte;
  while (read(fd, &byte, 1) > 0) {
  }
  close(fd);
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
// mode is set after the owner, since a change of owner clears the set-ID bits, and after
// the text, so that the file stays readable to the clean-up of a run that finds it left
// behind.
std::optional<std::string> FillNewFile(int fd, std::string_view text, const std::string& path) {
  struct stat old;
  mode_t mode = NewFileMode();
  if (stat(path.c_str(), &old) == 0) {
    TakeOwner(fd, old);
    mode = old.st_mode & 07777;
  }
  // A file-size limit gives EFBIG here rather than a signal that ends the program.
  if (!WriteAllQuietly(fd, text)) return Reason();
  if (fchmod(fd, mode) != 0) return Reason();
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

// ".velmora-" and eight hex digits that stand for the file's name, then "-": told apart
// from the temporary names of other files in its folder.
std::string TemporaryPrefix(const std::string& path) {
  uint32_t mark = 2166136261u;  // FNV-1a
  for (const unsigned char c : NameOf(path)) mark = (mark ^ c) * 16777619u;
  char text[20];
  std::snprintf(text, sizeof text, ".velmora-%08x-", mark);
  return text;
}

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
  std::string temporary;
  const int fd = LockedNewFile(temporary, folder, prefix);
  if (fd < 0) return Reason();
  std::optional<std::string> problem = FillNewFile(fd, text, path);
  if (!problem) HoldForTest();
  if (!problem && rename(temporary.c_str(), path.c_str()) != 0) problem = Reason();
  if (problem) unlink(temporary.c_str());
  // The lock goes with the descriptor, after the rename, so that no other run's clean-up
  // takes the file for a leftover while it has its temporary name. Whatever close could
  // report, fsync has reported already.
  close(fd);
  if (!problem) SyncFolder(folder);
  return problem;
}

}  // namespace velmora
