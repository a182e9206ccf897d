#include "cli/output_target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "print/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

mode_t TypeOf(const std::string& path) {
  struct stat info {};
  lstat(path.c_str(), &info);
  return info.st_mode & S_IFMT;
}

TEST(OutputTargetTest, ALinkIsFollowedAndKept) {
  TempFolder folder;
  fs::create_directory(folder / "plans");
  WriteFile(folder / "plans/real.json", "old\n");
  fs::create_symlink("plans/real.json", folder / "relative.json");
  fs::create_symlink(folder / "relative.json", folder / "chain.json");
  fs::create_symlink("plans/new.json", folder / "dangling.json");
  for (const std::string name : {"relative.json", "chain.json"}) {
    ASSERT_EQ(WriteOutputFile(folder / name, "via " + name), std::nullopt);
    EXPECT_EQ(TypeOf(folder / name), S_IFLNK) << name;
    EXPECT_EQ(FileText(folder / "plans/real.json"), "via " + name);
  }
  // A link that leads nowhere yet gets its file.
  ASSERT_EQ(WriteOutputFile(folder / "dangling.json", "new\n"), std::nullopt);
  EXPECT_EQ(TypeOf(folder / "dangling.json"), S_IFLNK);
  EXPECT_EQ(FileText(folder / "plans/new.json"), "new\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder / "plans"), {}), 2);
  fs::create_symlink("loop.json", folder / "loop.json");
  EXPECT_EQ(WriteOutputFile(folder / "loop.json", "x"), "Too many levels of symbolic links");
  EXPECT_EQ(OutputTargetProblem(folder / "loop.json"), "Too many levels of symbolic links");
}

TEST(OutputTargetTest, AFifoIsWrittenThroughAndStaysAFifo) {
  TempFolder folder;
  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OutputTargetProblem(fifo), std::nullopt);
  // No reader: a reason at once, not a wait.
  EXPECT_EQ(WriteOutputFile(fifo, "chart"), "no program reads from the FIFO");
  // More than a pipe holds, so the writer must wait for the reader.
  const std::string large(1 << 20, 'c');
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Until the writer comes the reader sees an end (0) or nothing yet; it reads on until
  // all has come, or for ten seconds at most.
  auto read = std::async(std::launch::async, [reader, &large] {
    std::string text;
    char chunk[4096];
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (text.size() < large.size() && std::chrono::steady_clock::now() < end) {
      const ssize_t got = ::read(reader, chunk, sizeof chunk);
      if (got > 0) text.append(chunk, static_cast<size_t>(got));
      if (got <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return text;
  });
  EXPECT_EQ(WriteOutputFile(fifo, large), std::nullopt);
  EXPECT_EQ(read.get(), large);
  close(reader);
  EXPECT_EQ(TypeOf(fifo), S_IFIFO);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// Nodes like the system's null and full devices, made here: the system's own are never
// written by a test.
TEST(OutputTargetTest, ACharacterDeviceIsWrittenThroughAndStaysADevice) {
  TempFolder folder;
  const std::string null = folder / "null", full = folder / "full";
  if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "device nodes cannot be made here";
  EXPECT_EQ(OutputTargetProblem(null), std::nullopt);
  EXPECT_EQ(WriteOutputFile(null, "chart"), std::nullopt);
  EXPECT_EQ(WriteOutputFile(full, "chart"), "No space left on device");
  EXPECT_EQ(TypeOf(null), S_IFCHR);
  EXPECT_EQ(TypeOf(full), S_IFCHR);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(OutputTargetTest, WhatCanNeverBeWrittenIsNamedAndLeftAlone) {
  TempFolder folder;
  const std::string plan = folder / "plan.json";
  WriteFile(plan, "{}");
  fs::create_directory(folder / "plans");
  fs::create_symlink(folder / "plans", folder / "to-folder");
  const std::string socketPath = folder / "socket";
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    std::string target;
    std::optional<std::string> problem;
  } cases[] = {
      {plan, std::nullopt},
      {folder / "new.json", std::nullopt},
      {"relative-name.json", std::nullopt},
      {folder / "missing/plan.json",
       "the folder " + folder / "missing" + " cannot be used: No such file or directory"},
      // The folder is named as the system reads it, without the doubled slash.
      {folder / "missing//plan.json",
       "the folder " + folder / "missing" + " cannot be used: No such file or directory"},
      {folder.path().string() + "//new.json", std::nullopt},
      {plan + "/plan.json", plan + " is not a folder"},
      {folder / "plans", "is a folder"},
      {folder / "to-folder", "is a folder"},
      {socketPath, "is not a plain file, a FIFO or a character device"},
  };
  for (const auto& c : cases) EXPECT_EQ(OutputTargetProblem(c.target), c.problem) << c.target;
  // A write refuses them the same way, should they turn up after the start.
  for (const std::string& target : {folder / "plans", folder / "to-folder", socketPath})
    EXPECT_EQ(WriteOutputFile(target, "x"), OutputTargetProblem(target)) << target;
  close(sock);
  EXPECT_EQ(TypeOf(socketPath), S_IFSOCK);
  EXPECT_TRUE(fs::is_directory(folder / "plans"));
}

}  // namespace
}  // namespace velmora
