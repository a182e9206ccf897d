#include "cli/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("velmora-atomic-" + std::to_string(getpid()));
    fs::create_directories(folder);
    path = (folder / "plan.json").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Contents() const {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  }
  // The files of the folder, so no temporary one is left behind.
  size_t FileCount() const {
    // The empty braces become a default directory_iterator, which is the end iterator.
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
  }

  fs::path folder;
  std::string path;
};

TEST_F(AtomicFileTest, CreatesAndReplacesTheFileKeepingItsMode) {
  ASSERT_EQ(ReplaceFile(path, "first\n"), std::nullopt);
  EXPECT_EQ(Contents(), "first\n");
  // 0640 is set by hand so that the second replacement has a mode to carry over.
  chmod(path.c_str(), 0640);
  ASSERT_EQ(ReplaceFile(path, "second\n"), std::nullopt);
  EXPECT_EQ(Contents(), "second\n");
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask drops the file-type bits of st_mode and leaves the permission bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FileCount(), 1u);
  // A doubled slash names the same file.
  ASSERT_EQ(ReplaceFile(folder.string() + "//plan.json", "third\n"), std::nullopt);
  EXPECT_EQ(Contents(), "third\n");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileWhole) {
  ASSERT_EQ(ReplaceFile(path, "old plan\n"), std::nullopt);
  // A file-size limit makes the write fail part way, as a full disk would.
  rlimit before;
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  // Only the soft limit is lowered, so the process may raise it again afterwards. The 100000 bytes
  // written below pass 4096 and fail.
  small.rlim_cur = 4096;
  // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const std::optional<std::string> problem = ReplaceFile(path, std::string(100000, 'x'));
  // The limit is lifted before any expectation, since it holds for every file this process writes.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(problem, "File too large");
  EXPECT_EQ(Contents(), "old plan\n");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, AFolderThatWentAwayIsAReason) {
  fs::remove_all(folder);
  EXPECT_EQ(ReplaceFile(path, "plan\n"), "No such file or directory");
  fs::create_directories(folder);
}

TEST_F(AtomicFileTest, TheOwnerAndGroupOfTheOldFileAreKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ASSERT_EQ(ReplaceFile(path, "theirs\n"), std::nullopt);
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  ASSERT_EQ(ReplaceFile(path, "still theirs\n"), std::nullopt);
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 65534u);
  EXPECT_EQ(info.st_gid, 65534u);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(Contents(), "still theirs\n");
}

// The temporary name is short whatever the name of the file, so the longest name that a
// folder allows can be written.
TEST_F(AtomicFileTest, TheLongestLegalNameCanBeWritten) {
  for (const size_t length : {248u, 255u}) {
    path = (folder / std::string(length, 'p')).string();
    EXPECT_EQ(ReplaceFile(path, "plan\n"), std::nullopt) << length;
    EXPECT_EQ(ReplaceFile(path, "plan again\n"), std::nullopt) << length;
    EXPECT_EQ(Contents(), "plan again\n");
  }
  EXPECT_EQ(FileCount(), 2u);
}

// A child replaces the file over and over with a large text until a signal ends it.
pid_t StartReplacingForEver(const std::string& path) {
  const pid_t child = fork();
  if (child != 0) return child;
  const std::string text(1 << 22, 'x');
  while (true) ReplaceFile(path, text);
}

// A signal that ends the program waits until the new file is renamed or removed: none is
// ever left beside the plan, and the plan is whole.
TEST_F(AtomicFileTest, ASignalDuringAReplacementLeavesNoTemporaryFile) {
  for (int round = 0; round < 12; ++round) {
    const pid_t child = StartReplacingForEver(path);
    ASSERT_GT(child, 0);
    usleep(static_cast<useconds_t>(20000 + 7000 * round));
    kill(child, round % 2 ? SIGTERM : SIGHUP);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << round;
    if (!fs::exists(path)) {
      EXPECT_EQ(FileCount(), 0u) << "round " << round;
      continue;
    }
    EXPECT_EQ(FileCount(), 1u) << "round " << round;
    EXPECT_EQ(fs::file_size(path), 1u << 22) << round;
  }
}

// SIGKILL cannot wait: the next replacement of the same file removes what it left.
TEST_F(AtomicFileTest, TheNextReplacementRemovesWhatAKillLeft) {
  std::ofstream((folder / "other.json").string()) << "{}";
  bool leftOver = false;
  for (int round = 0; round < 20 && !leftOver; ++round) {
    const pid_t child = StartReplacingForEver(path);
    ASSERT_GT(child, 0);
    usleep(30000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    leftOver = FileCount() > (fs::exists(path) ? 2u : 1u);
  }
  ASSERT_TRUE(leftOver) << "no kill struck while a new file was written";
  ASSERT_EQ(ReplaceFile(path, "plan\n"), std::nullopt);
  EXPECT_EQ(FileCount(), 2u);
  EXPECT_EQ(Contents(), "plan\n");
}

// A temporary file whose lock is held belongs to a run still writing it: the clean-up
// spares it, and removes one that nobody holds.
TEST_F(AtomicFileTest, TheCleanUpSparesATemporaryFileThatIsLocked) {
  const std::string held = (folder / (TemporaryPrefix(path) + "held01")).string();
  const std::string left = (folder / (TemporaryPrefix(path) + "left01")).string();
  std::ofstream(held) << "being written";
  std::ofstream(left) << "left by a kill";
  const int fd = open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ASSERT_EQ(ReplaceFile(path, "plan\n"), std::nullopt);
  EXPECT_TRUE(fs::exists(held));
  EXPECT_FALSE(fs::exists(left));
  close(fd);
  ASSERT_EQ(ReplaceFile(path, "plan again\n"), std::nullopt);
  EXPECT_FALSE(fs::exists(held));
  EXPECT_EQ(FileCount(), 1u);
  EXPECT_EQ(Contents(), "plan again\n");
}

}  // namespace
}  // namespace velmora
