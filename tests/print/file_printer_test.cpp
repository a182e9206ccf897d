/*
 * Drives the file printer through the failures of a real device and checks the exact bytes that
 * arrive. Ordinary files, /dev/full and a FIFO bring real system errors, while a scripted device
 * cuts or fails single writes. The tests share one contract: a failed PrintLine throws a
 * condition, the caller repeats the same line, and only the bytes not yet written go out. A report
 * closes with EndReport, or with AbandonReport when it is given up.
 */
#include "print/file_printer.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "print/flaky_device.h"
#include "print/printer_error.h"
#include "print/temp_folder.h"

namespace velmora {
namespace {

// Runs a step that must throw PrinterError and returns its condition. Other exceptions pass
// through and fail the test.
PrinterCondition ConditionOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const PrinterError& error) {
    return error.condition;
  }
  ADD_FAILURE() << "the step went through";
  // Only fills the return value. The failure is already recorded, so a caller that expects
  // kTimeOut still fails.
  return PrinterCondition::kTimeOut;
}

void PrintReport(Printer& printer, std::initializer_list<const char*> lines) {
  for (const char* line : lines) printer.PrintLine(line);
  printer.EndReport();
}

TEST(FilePrinterTest, EveryReportIsAppendedToWhatTheFileHeld) {
  TempFolder folder;
  const std::string path = folder / "report.txt";
  WriteFile(path, "kept\n");
  FilePrinter printer(path);
  PrintReport(printer, {"first", "", "report"});
  PrintReport(printer, {"second"});
  EXPECT_EQ(FileText(path), "kept\nfirst\n\nreport\nsecond\n");
}

TEST(FilePrinterTest, MissingFileIsCreatedWithReadableMode) {
  TempFolder folder;
  const std::string path = folder / "new.txt";
  FilePrinter printer(path);
  PrintReport(printer, {"line"});
  EXPECT_EQ(FileText(path), "line\n");
  // The mask can only be read by setting it, so the second call puts it back.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // With a mask of 022 the mode is 0644, with 077 it is 0600.
  EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
}

TEST(FilePrinterTest, PathThatCannotBeOpenedIsNotAvailableOnEveryTry) {
  TempFolder folder;
  // One path lacks its parent folder, the other is itself a folder.
  for (const std::string& path : {folder / "missing/report.txt", folder.path().string()}) {
    FilePrinter printer(path);
    EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kNotAvailable);
    EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kNotAvailable);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

// Unlike a missing ordinary file, a missing name under /dev must not be created, or the report
// would vanish into a plain file there.
TEST(FilePrinterTest, MissingDeviceIsNotAvailableAndNotCreated) {
  const std::string path = "/dev/velmora-no-such-printer";
  FilePrinter printer(path);
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kNotAvailable);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// On Linux every write to /dev/full fails with ENOSPC.
TEST(FilePrinterTest, FullDeviceIsOutOfPaperUntilItTakesTheLine) {
  FilePrinter printer("/dev/full");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kOutOfPaper);
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kOutOfPaper);
}

class FlakyFilePrinterTest : public ::testing::Test {
 protected:
  // Within the fixture this name hides the class Printer. Printers made here write to the same
  // path, each with its own plan of steps.
  FilePrinter Printer(std::deque<Step> steps) {
    return FilePrinter(path, FlakyDevice(std::move(steps)));
  }
  TempFolder folder;
  // Built from folder, which therefore has to be declared first.
  std::string path = folder / "report.txt";
};

TEST_F(FlakyFilePrinterTest, RetryAfterAPartialWriteSendsOnlyTheRest) {
  // A line and its end go out in one write, so kAll covers "first\n". Then "hell" goes through
  // before EIO, the retry adds "o w" before EBUSY, and the last try sends "orld\n".
  FilePrinter printer = Printer({{kAll}, {4}, {0, EIO}, {3}, {0, EBUSY}});
  printer.PrintLine("first");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("hello world"); }), PrinterCondition::kFault);
  EXPECT_EQ(FileText(path), "first\nhell");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("hello world"); }), PrinterCondition::kTimeOut);
  printer.PrintLine("hello world");
  PrintReport(printer, {"last"});
  EXPECT_EQ(FileText(path), "first\nhello world\nlast\n");
}

TEST_F(FlakyFilePrinterTest, LineEndLeftUnwrittenIsAllTheRetrySends) {
  // The five bytes are the text alone. ENOSPC then hits the line end, which still counts as owed.
  FilePrinter printer = Printer({{5}, {0, ENOSPC}});
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("lines"); }), PrinterCondition::kOutOfPaper);
  printer.PrintLine("lines");
  PrintReport(printer, {"next"});
  EXPECT_EQ(FileText(path), "lines\nnext\n");
}

TEST_F(FlakyFilePrinterTest, InterruptedWriteGoesOnUnnoticed) {
  FilePrinter printer = Printer({{2}, {0, EINTR}});
  PrintReport(printer, {"whole"});
  EXPECT_EQ(FileText(path), "whole\n");
}

TEST_F(FlakyFilePrinterTest, ConditionFollowsTheReportedError) {
  const struct {
    int error;
    PrinterCondition condition;
  } cases[] = {
      {EIO, PrinterCondition::kFault},         {ENOSPC, PrinterCondition::kOutOfPaper},
      {EDQUOT, PrinterCondition::kOutOfPaper}, {EFBIG, PrinterCondition::kOutOfPaper},
      {EBUSY, PrinterCondition::kTimeOut},     {ETIMEDOUT, PrinterCondition::kTimeOut},
      {EPIPE, PrinterCondition::kFault},       {ENODEV, PrinterCondition::kFault},
      {EBADF, PrinterCondition::kFault},
  };
  for (const auto& c : cases) {
    // A fresh printer for each error, so no unfinished line carries over.
    FilePrinter printer = Printer({{0, c.error}});
    EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), c.condition) << c.error;
  }
}

TEST_F(FlakyFilePrinterTest, FileSizeLimitIsOutOfPaperAndTheProgramLivesOn) {
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // The line with its end is 15 bytes, so "over the" fits and the rest fails with EFBIG. The
  // system also sends SIGXFSZ, which by default ends the process. Only the soft limit is lowered,
  // since an unprivileged process may raise that again.
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  FilePrinter printer(path);
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("over the limit"); }),
            PrinterCondition::kOutOfPaper);
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("over the limit"); }),
            PrinterCondition::kOutOfPaper);
  // The limit holds for the whole process. With it lifted, the retry completes the line and the
  // file holds it once.
  setrlimit(RLIMIT_FSIZE, &saved);
  PrintReport(printer, {"over the limit"});
  EXPECT_EQ(FileText(path), "over the limit\n");
}

TEST_F(FlakyFilePrinterTest, DeviceThatWouldBlockIsWaitedForWithinTheLimit) {
  FilePrinter printer = Printer({{3}, {0, EAGAIN}, {0, EAGAIN}});
  PrintReport(printer, {"waited"});
  EXPECT_EQ(FileText(path), "waited\n");

  // This step is never used up, so only the 30 ms limit can end the wait.
  FilePrinter stuck = Printer({{0, EAGAIN, true}});
  stuck.SetPatience({std::chrono::milliseconds(30), nullptr});
  EXPECT_EQ(ConditionOf([&] { stuck.PrintLine("never"); }), PrinterCondition::kTimeOut);
}

TEST_F(FlakyFilePrinterTest, ReportGivenUpMidLineLeavesTheNextOneWhole) {
  FilePrinter printer = Printer({{kAll}, {3}, {0, EIO}});
  printer.PrintLine("one");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("broken"); }), PrinterCondition::kFault);
  printer.AbandonReport();
  PrintReport(printer, {"", "again"});
  // The first line end after "bro" closes the broken line. The second is the empty line of the new
  // report.
  EXPECT_EQ(FileText(path), "one\nbro\n\nagain\n");
}

// No byte of "two" got out, so the paper is at a fresh line and needs no extra line end.
TEST_F(FlakyFilePrinterTest, ReportGivenUpBetweenLinesAddsNothing) {
  FilePrinter printer = Printer({{kAll}, {0, EIO}});
  printer.PrintLine("one");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("two"); }), PrinterCondition::kFault);
  printer.AbandonReport();
  PrintReport(printer, {"again"});
  EXPECT_EQ(FileText(path), "one\nagain\n");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

using std::chrono::milliseconds;

// A FIFO as the printer: its open never blocks, and a reader that comes late still gets
// the whole report.
class FifoPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }
  TempFolder folder;
  std::string path = folder / "printer.fifo";
};

TEST_F(FifoPrinterTest, WithoutAReaderTheStepTimesOutAndTheRetryGoesThrough) {
  FilePrinter printer(path);
  printer.SetPatience({milliseconds(100), nullptr});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("first"); }), PrinterCondition::kTimeOut);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Without O_NONBLOCK this open would wait until some writer has the FIFO open.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  printer.PrintLine("first");
  printer.PrintLine("second");
  printer.EndReport();
  char buffer[64] = {};
  // Six bytes and seven. Both lines already lie in the pipe, so one read takes them.
  EXPECT_EQ(read(reader, buffer, sizeof buffer), 13);
  EXPECT_STREQ(buffer, "first\nsecond\n");
  close(reader);
}

TEST_F(FifoPrinterTest, FullFifoTimesOutAndTheRetryLosesAndDoublesNothing) {
  // The reader is open but does not read yet, so the printer can write until the pipe is full.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  FilePrinter printer(path);
  printer.SetPatience({milliseconds(100), nullptr});
  const std::string line(1000, 'x');
  int lines = 0;
  try {
    // A throw skips the increment, so lines counts the complete lines and is also the index of the
    // one that failed.
    for (; lines < 1000; ++lines) printer.PrintLine(line);
    FAIL() << "a pipe took a megabyte";
  } catch (const PrinterError& error) {
    EXPECT_EQ(error.condition, PrinterCondition::kTimeOut);
  }
  std::string received;
  // Has to run before the retry, which would otherwise meet a full pipe again.
  std::thread drain([&] {
    char buffer[4096];
    // Zero means that no writer has the FIFO open, so the join below returns only if EndReport has
    // closed it. A negative result is mostly an empty pipe, hence the short sleep.
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) != 0;) {
      if (n > 0) received.append(buffer, static_cast<size_t>(n));
      if (n < 0) std::this_thread::sleep_for(milliseconds(1));
    }
  });
  printer.PrintLine(line);  // the one that timed out
  printer.EndReport();
  drain.join();
  close(reader);
  std::string expected;
  // Up to and including lines, as the retried line counts once.
  for (int i = 0; i <= lines; ++i) expected += line + "\n";
  EXPECT_EQ(received.size(), expected.size());
  // EXPECT_TRUE keeps a mismatch from dumping both long texts.
  EXPECT_TRUE(received == expected);
}

TEST_F(FifoPrinterTest, EscWhileWaitingGivesUpAtOnce) {
  FilePrinter printer(path);
  int asked = 0;
  // Gives up at the third question. Ending far below the 60 seconds shows that the answer stopped
  // the wait, not the limit.
  printer.SetPatience({std::chrono::seconds(60), [&] { return ++asked == 3; }});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(printer.PrintLine("x"), PrintAbandoned);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace velmora
