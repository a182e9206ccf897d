/*
 * Checks how a printer that writes to a path turns lines into bytes and write errors into
 * conditions. The first tests use real paths: ordinary files, a folder and device nodes. The rest
 * give FilePrinter a scripted device whose steps shorten or fail single writes, then read the file
 * to see which bytes arrived. A retry is a second PrintLine call with the same text, so the calls
 * in a test have to follow the order of its script.
 */
#include "results/file_printer.h"

#include <sys/stat.h>

#include <cerrno>

#include "flaky_device.h"
#include "shell/error_trap.h"
#include "temp_folder.h"

namespace velmora {
namespace {

PrinterCondition ConditionOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const PrinterError& error) {
    return error.condition;
  }
  // Reached when step threw nothing. The recorded failure fails the test even where the caller
  // expects kTimeOut, the value returned next merely to complete the function.
  ADD_FAILURE() << "the step went through";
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
  // The mask can be read only by setting it, so it is cleared and put back at once. With a mask of
  // 022 the expected mode is 0644, with 077 it is 0600.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644 & ~mask);
}

TEST(FilePrinterTest, PathThatCannotBeOpenedIsNotAvailableOnEveryTry) {
  TempFolder folder;
  for (const std::string& path : {folder / "missing/report.txt", folder.path().string()}) {
    FilePrinter printer(path);
    EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kNotAvailable);
    EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kNotAvailable);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(FilePrinterTest, MissingDeviceIsNotAvailableAndNotCreated) {
  const std::string path = "/dev/velmora-no-such-printer";
  FilePrinter printer(path);
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kNotAvailable);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(FilePrinterTest, FullDeviceIsOutOfPaperUntilItTakesTheLine) {
  FilePrinter printer("/dev/full");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kOutOfPaper);
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), PrinterCondition::kOutOfPaper);
}

class FlakyFilePrinterTest : public ::testing::Test {
 protected:
  FilePrinter Printer(std::deque<Step> steps) {
    return FilePrinter(path, FlakyDevice(std::move(steps)));
  }
  // Must stay declared before path, whose initialiser uses it.
  TempFolder folder;
  std::string path = folder / "report.txt";
};

TEST_F(FlakyFilePrinterTest, RetryAfterAPartialWriteSendsOnlyTheRest) {
  // "hello world" and its line end make 12 bytes. The first try writes 4 ("hell") and fails, the
  // second writes 3 ("o w") and times out, and the third, with the script used up, sends the last
  // 5.
  FilePrinter printer = Printer({{kAll}, {4}, {0, EIO}, {3}, {0, EAGAIN}});
  printer.PrintLine("first");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("hello world"); }), PrinterCondition::kFault);
  EXPECT_EQ(FileText(path), "first\nhell");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("hello world"); }), PrinterCondition::kTimeOut);
  printer.PrintLine("hello world");
  PrintReport(printer, {"last"});
  EXPECT_EQ(FileText(path), "first\nhello world\nlast\n");
}

TEST_F(FlakyFilePrinterTest, LineEndLeftUnwrittenIsAllTheRetrySends) {
  // The five letters go out and the line end fails, so the retry has one byte left to send;
  // sending the text again would double the word.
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
      {EDQUOT, PrinterCondition::kOutOfPaper}, {EAGAIN, PrinterCondition::kTimeOut},
      {EBUSY, PrinterCondition::kTimeOut},     {ETIMEDOUT, PrinterCondition::kTimeOut},
      {EPIPE, PrinterCondition::kFault},       {ENODEV, PrinterCondition::kFault},
      {EBADF, PrinterCondition::kFault},
  };
  for (const auto& c : cases) {
    FilePrinter printer = Printer({{0, c.error}});
    EXPECT_EQ(ConditionOf([&] { printer.PrintLine("x"); }), c.condition) << c.error;
  }
}

TEST_F(FlakyFilePrinterTest, ReportGivenUpMidLineLeavesTheNextOneWhole) {
  // The failure leaves "bro" without a line end. One has to close it before the next report's
  // empty first line, hence the two line ends after "bro" in the file.
  FilePrinter printer = Printer({{kAll}, {3}, {0, EIO}});
  printer.PrintLine("one");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("broken"); }), PrinterCondition::kFault);
  printer.AbandonReport();
  PrintReport(printer, {"", "again"});
  EXPECT_EQ(FileText(path), "one\nbro\n\nagain\n");
}

TEST_F(FlakyFilePrinterTest, ReportGivenUpBetweenLinesAddsNothing) {
  // No byte of "two" was taken, so no line is open and giving up must not add a blank one.
  FilePrinter printer = Printer({{kAll}, {0, EIO}});
  printer.PrintLine("one");
  EXPECT_EQ(ConditionOf([&] { printer.PrintLine("two"); }), PrinterCondition::kFault);
  printer.AbandonReport();
  PrintReport(printer, {"again"});
  EXPECT_EQ(FileText(path), "one\nagain\n");
}

}  // namespace
}  // namespace velmora
