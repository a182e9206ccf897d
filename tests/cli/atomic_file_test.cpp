/*
 * Runs ReplaceFile and ReplaceTargetProblem against a real folder, because modes, size limits and
 * device files need a real file system. Both return an empty optional when all is well and a
 * reason as text otherwise. Each test gets a fresh folder from the fixture, and counting its
 * entries afterwards shows whether a temporary file stayed behind.
 */
#include "cli/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

TEST_F(AtomicFileTest, TargetsThatCanNeverBeWrittenAreNamed) {
  std::ofstream(path) << "{}";
  const struct {
    std::string target;
    std::optional<std::string> problem;
  } cases[] = {
      {path, std::nullopt},
      {(folder / "new.json").string(), std::nullopt},
      {"relative-name.json", std::nullopt},
      {(folder / "missing" / "plan.json").string(),
       "the folder " + (folder / "missing").string() +
           " cannot be used: No such file or directory"},
      // The folder is named as the system reads it, without the doubled slash.
      {(folder / "missing").string() + "//plan.json",
       "the folder " + (folder / "missing").string() +
           " cannot be used: No such file or directory"},
      {folder.string() + "//new.json", std::nullopt},
      {path + "/plan.json", path + " is not a folder"},
      {folder.string(), "is not a plain file"},
      {"/dev/null", "is not a plain file"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceTargetProblem(c.target), c.problem) << c.target;
}

}  // namespace
}  // namespace velmora
