#include "print/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "print/quiet_write.h"
#include "print/step_clock.h"
#include "ui/terminal/terminal_rescue.h"

extern char** environ;

namespace velmora {
namespace {

// The pipe end the parent keeps, and the child's id. The child leads a process group
// of its own, so that one that hangs is ended, with all it started, when it is given
// up; it is always reaped.
struct Child {
  pid_t pid = -1;
  int fd = -1;

  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    CloseEnd();
    ui::EndWithProgram(0);
    if (pid <= 0) return;
    kill(-pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }

  void CloseEnd() {
    if (fd >= 0) close(fd);
    fd = -1;
  }

  // Waits for the child to end, bounded by the clock: true for exit status 0.
  bool ExitedCleanly(StepClock& clock) {
    while (true) {
      int status = 0;
      const pid_t ended = waitpid(pid, &status, WNOHANG);
      if (ended == pid || (ended < 0 && errno != EINTR)) {
        pid = -1;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      clock.Wait(-1, 0);
    }
  }
};

enum class Direction { kToChild, kFromChild };

std::vector<char*> ArgumentPointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The standard file actions: the child's end of the pipe on fd 0 or 1, /dev/null on the
// others, and no signal held back or ignored that the program itself blocked.
bool Spawn(const std::vector<std::string>& args, Direction direction, char** env, Child& child) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  const bool toChild = direction == Direction::kToChild;
  const int childEnd = toChild ? ends[0] : ends[1];
  const int parentEnd = toChild ? ends[1] : ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, childEnd, toChild ? 0 : 1);
  if (toChild) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (!toChild) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, pipeSignal;
  sigemptyset(&none);
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  std::vector<std::string> copy = args;
  std::vector<char*> argv = ArgumentPointers(copy);
  const int result = posix_spawnp(&child.pid, argv[0], &actions, &attributes, argv.data(), env);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(childEnd);
  if (result != 0) {
    close(parentEnd);
    child.pid = -1;  // nothing to end or reap
    return false;
  }
  child.fd = parentEnd;
  fcntl(parentEnd, F_SETFL, fcntl(parentEnd, F_GETFL) | O_NONBLOCK);
  // Its own group keeps it from the terminal's signals, so a signal that ends the program
  // must end it too.
  ui::EndWithProgram(child.pid);
  return true;
}

// Whether a failed read or write only has to wait for the child.
bool MustWait(ssize_t result) {
  return result < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK);
}

bool WriteAll(int fd, std::string_view data, StepClock& clock) {
  while (!data.empty()) {
    const ssize_t n = WriteQuietly(fd, data.data(), data.size());
    if (MustWait(n)) {
      clock.Wait(fd, POLLOUT);
      continue;
    }
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
    clock.Progress();
  }
  return true;
}

std::string ReadAll(int fd, StepClock& clock) {
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (MustWait(n)) {
      clock.Wait(fd, POLLIN);
      continue;
    }
    if (n <= 0) return text;
    text.append(buffer, static_cast<size_t>(n));
    clock.Progress();
  }
}

}  // namespace

bool RunWithInput(const std::vector<std::string>& args, std::string_view input,
                  const Patience& patience) {
  StepClock clock(patience);
  Child child;
  if (!Spawn(args, Direction::kToChild, environ, child)) return false;
  const bool allWritten = WriteAll(child.fd, input, clock);
  child.CloseEnd();
  return child.ExitedCleanly(clock) && allWritten;
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& args,
                                        const Patience& patience) {
  std::vector<std::string> strings;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    if (!variable.starts_with("LC_ALL=")) strings.emplace_back(variable);
  }
  strings.emplace_back("LC_ALL=C");
  std::vector<char*> env = ArgumentPointers(strings);
  StepClock clock(patience);
  Child child;
  if (!Spawn(args, Direction::kFromChild, env.data(), child)) return std::nullopt;
  std::string output = ReadAll(child.fd, clock);
  child.CloseEnd();
  if (!child.ExitedCleanly(clock)) return std::nullopt;
  return output;
}

bool IsOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const size_t colon = rest.find(':');
    std::string folder(rest.substr(0, colon));
    if (folder.empty()) folder = ".";
    const std::string candidate = folder + "/" + std::string(name);
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return true;
    if (colon == std::string_view::npos) return false;
    rest.remove_prefix(colon + 1);
  }
}

}  // namespace velmora
