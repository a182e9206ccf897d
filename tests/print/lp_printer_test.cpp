/*
 * Runs the spooler printers against small shell scripts that take the place of lp and lpstat, and
 * checks which jobs and arguments reach them. LpPrinter holds the lines until EndReport, which
 * starts lp and hands over the whole report. A failed EndReport keeps the report, so calling it
 * again submits the job without printing the lines anew. DefaultPrinter first asks lpstat for a
 * destination and can therefore fail at the first line. The last tests cover queue names and the
 * choice of printer by destination.
 */
#include "print/lp_printer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "print/default_printer.h"
#include "print/file_printer.h"
#include "print/make_printer.h"
#include "print/printer_error.h"
#include "print/temp_folder.h"

namespace velmora {
namespace {

// Stand-ins for the CUPS commands, alone on PATH: lp writes its arguments to "args"
// and appends what it reads to "spool".
class SpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    // Copied before setenv, which may invalidate the pointer from getenv.
    savedPath_ = path != nullptr ? path : "";
    setenv("PATH", folder.path().c_str(), 1);
  }
  void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

  void Command(const std::string& name, const std::string& body) {
    const std::string path = folder / name;
    // The body finds the folder as $F. With PATH reduced to that folder, scripts must call cat and
    // sleep by full path, while printf and echo are built into the shell.
    WriteFile(path, "#!/bin/sh\nF='" + folder.path().string() + "'\n" + body);
    chmod(path.c_str(), 0755);
  }
  void RecordingLp() {
    // The arguments are overwritten by each run and the spool grows, so "args" shows the last job
    // and "spool" shows them all, a doubled one included.
    Command("lp", "printf '%s\\n' \"$@\" >\"$F/args\"\n/bin/cat >>\"$F/spool\"\n");
  }
  // The output becomes a printf format inside the script, so callers write \\n for a line end, and
  // a percent sign would be interpreted. The script also records the locale it was run with.
  void Lpstat(const std::string& output) {
    Command("lpstat",
            "printf '%s\\n' \"$LC_ALL\" >\"$F/lpstat-locale\"\nprintf '" + output + "'\n");
  }
  std::string Spooled() { return FileText(folder / "spool"); }

  static void Print(Printer& printer, std::initializer_list<const char*> lines) {
    for (const char* line : lines) printer.PrintLine(line);
    printer.EndReport();
  }
  static void ExpectCondition(PrinterCondition condition, const std::function<void()>& step) {
    try {
      step();
      ADD_FAILURE() << "the step went through";
    } catch (const PrinterError& error) {
      EXPECT_EQ(error.condition, condition);
    }
  }
  static void ExpectNotAvailable(const std::function<void()>& step) {
    ExpectCondition(PrinterCondition::kNotAvailable, step);
  }

  TempFolder folder;

 private:
  std::string savedPath_;
};

TEST_F(SpoolerTest, WholeReportGoesToTheNamedQueueAsOneJob) {
  RecordingLp();
  LpPrinter printer("office");
  Print(printer, {"one", "", "three"});
  EXPECT_EQ(Spooled(), "one\n\nthree\n");
  // The -s option keeps lp from reporting the request id.
  EXPECT_EQ(FileText(folder / "args"), "-s\n-d\noffice\n");
}

TEST_F(SpoolerTest, WithoutAQueueLpChoosesTheDestination) {
  RecordingLp();
  LpPrinter printer(std::nullopt);
  Print(printer, {"a"});
  Print(printer, {"b"});
  EXPECT_EQ(Spooled(), "a\nb\n");
  EXPECT_EQ(FileText(folder / "args"), "-s\n");
}

TEST_F(SpoolerTest, RefusedJobIsSubmittedOnceMoreWholeOnTheRetry) {
  Command("lp",
          "if [ ! -e \"$F/refused\" ]; then : >\"$F/refused\"; /bin/cat >/dev/null; exit 1; fi\n"
          "/bin/cat >>\"$F/spool\"\n");
  // The script reads the whole job before it exits with 1, so the failure comes from the exit
  // status and not from a broken pipe.
  LpPrinter printer("office");
  printer.PrintLine("one");
  printer.PrintLine("two");
  ExpectNotAvailable([&] { printer.EndReport(); });
  EXPECT_EQ(Spooled(), "");
  printer.EndReport();
  EXPECT_EQ(Spooled(), "one\ntwo\n");
}

TEST_F(SpoolerTest, MissingLpIsNotAvailableUntilItIsThere) {
  LpPrinter printer("office");
  // Goes through without any lp, since nothing is started before EndReport.
  printer.PrintLine("one");
  ExpectNotAvailable([&] { printer.EndReport(); });
  RecordingLp();
  printer.EndReport();
  EXPECT_EQ(Spooled(), "one\n");
}

TEST_F(SpoolerTest, LpThatStopsReadingFailsTheStepWithoutEndingTheProgram) {
  Command("lp", "exit 0\n");
  LpPrinter printer("office");
  const std::string longLine(1 << 16, 'x');
  // Two megabytes are more than the pipe holds, so the write meets a closed reader. The SIGPIPE of
  // that would by default end the process. Exit status 0 does not make up for a job that was not
  // read.
  for (int i = 0; i < 32; ++i) printer.PrintLine(longLine);
  ExpectNotAvailable([&] { printer.EndReport(); });
}

// Whether the process is gone and reaped: a zombie still answers kill.
bool Gone(pid_t pid) {
  // Signal 0 delivers nothing and only asks whether the process exists.
  return kill(pid, 0) != 0 && errno == ESRCH;
}

TEST_F(SpoolerTest, HungLpIsKilledWithItsChildrenAndTheRetrySubmitsOneWholeJob) {
  // The first lp takes the job and then never answers, as when CUPS stops answering.
  Command("lp",
          "if [ ! -e \"$F/hung\" ]; then echo $$ >\"$F/hung\"; /bin/cat >/dev/null\n"
          "/bin/sleep 600 & echo $! >\"$F/sleeper\"; wait; fi\n"
          "/bin/cat >>\"$F/spool\"\n");
  LpPrinter printer("office");
  printer.SetPatience({std::chrono::milliseconds(300), nullptr});
  printer.PrintLine("one");
  printer.PrintLine("two");
  ExpectCondition(PrinterCondition::kTimeOut, [&] { printer.EndReport(); });
  // The script's marker file also holds its process id. On the second run the marker sends it
  // straight to the spool.
  EXPECT_TRUE(Gone(std::stoi(FileText(folder / "hung"))));
  // lp's own child is not the program's to reap; it must have been killed all the same.
  std::string sleeper = "/proc/" + FileText(folder / "sleeper");
  // Drops the line end that echo wrote, which would spoil the path.
  sleeper.pop_back();
  auto ended = [&] {
    const std::string state = std::filesystem::exists(sleeper) ? FileText(sleeper + "/stat") : "";
    // Killed but not yet reaped, the child still has a /proc entry with state Z, which counts as
    // ended.
    return state.empty() || state.find(") Z ") != std::string::npos;
  };
  // Waits two seconds at most, in steps of 10 ms.
  for (int i = 0; i < 200 && !ended(); ++i) usleep(10000);  // SIGKILL takes a moment
  EXPECT_TRUE(ended());
  printer.EndReport();
  EXPECT_EQ(Spooled(), "one\ntwo\n");
}

TEST_F(SpoolerTest, LpThatReadsNothingTimesOutAndEscGivesUpAtOnce) {
  // With exec, sleep keeps the process id just written, so the check below looks at the process
  // that really hangs.
  Command("lp", "echo $$ >\"$F/pid\"; exec /bin/sleep 600\n");
  LpPrinter printer("office");
  const std::string longLine(1 << 16, 'x');
  // Half a megabyte overfills a pipe of the usual 64 KiB, so the wait happens while writing the
  // job, not while waiting for lp to exit.
  for (int i = 0; i < 8; ++i) printer.PrintLine(longLine);
  printer.SetPatience({std::chrono::milliseconds(200), nullptr});
  ExpectCondition(PrinterCondition::kTimeOut, [&] { printer.EndReport(); });
  EXPECT_TRUE(Gone(std::stoi(FileText(folder / "pid"))));
  int asked = 0;
  // The report is still held after the timeout. This try starts a second lp and gives up at the
  // fifth question.
  printer.SetPatience({std::chrono::seconds(60), [&] { return ++asked == 5; }});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(printer.EndReport(), PrintAbandoned);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(Gone(std::stoi(FileText(folder / "pid"))));
}

TEST_F(SpoolerTest, LpMessagesStayOffTheTerminal) {
  Command("lp", "/bin/cat >/dev/null\necho 'request id is office-1'\necho oops >&2\n");
  LpPrinter printer("office");
  // The capture redirects the descriptors themselves, so output of a child process would show up
  // too.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Print(printer, {"one"});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SpoolerTest, GivenUpReportIsNotSubmittedWithTheNextOne) {
  RecordingLp();
  LpPrinter printer("office");
  printer.PrintLine("dropped");
  printer.AbandonReport();
  Print(printer, {"kept"});
  EXPECT_EQ(Spooled(), "kept\n");
}

TEST_F(SpoolerTest, DefaultDestinationTakesTheReportThroughLp) {
  RecordingLp();
  Lpstat("system default destination: office\\n");
  DefaultPrinter printer;
  Print(printer, {"one", "two"});
  EXPECT_EQ(Spooled(), "one\ntwo\n");
  // The name from lpstat only shows that a default exists. It is not passed on with -d.
  EXPECT_EQ(FileText(folder / "args"), "-s\n");
  // In the C locale lpstat's sentence is untranslated, as the parser needs it.
  EXPECT_EQ(FileText(folder / "lpstat-locale"), "C\n");
}

TEST_F(SpoolerTest, WithoutADefaultDestinationEveryStepIsNotAvailable) {
  RecordingLp();
  Lpstat("no system default destination\\n");
  DefaultPrinter printer;
  ExpectNotAvailable([&] { printer.PrintLine("one"); });
  ExpectNotAvailable([&] { printer.EndReport(); });
  Lpstat("system default destination: office\\n");
  // The same printer now succeeds, so the earlier refusal was not remembered. The refused line was
  // not kept either: "one" is spooled once.
  Print(printer, {"one"});
  EXPECT_EQ(Spooled(), "one\n");
}

TEST_F(SpoolerTest, DefaultDestinationNeedsLpItself) {
  Lpstat("system default destination: office\\n");
  DefaultPrinter printer;
  // Fails at the first line already, where LpPrinter would fail only at EndReport.
  ExpectNotAvailable([&] { printer.PrintLine("one"); });
}

TEST(DefaultDestinationTest, NameIsTakenFromLpstat) {
  const struct {
    const char* output;
    std::optional<std::string> name;
  } cases[] = {
      {"system default destination: office\n", "office"},
      {"system default destination: laser@print.example\n", "laser@print.example"},
      {"no system default destination\n", std::nullopt},
      {"system default destination: \n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDefaultDestination(c.output), c.name) << c.output;
}

TEST(QueueNameTest, OnlyPlainCupsNamesAreHandedToLp) {
  for (const char* good : {"office", "velmora-test", "laser_2", "laser@print.example", "A.B"})
    EXPECT_EQ(QueueNameProblem(good), std::nullopt) << good;
  // A leading hyphen would reach lp looking like an option. The last entry is one character over
  // the longest accepted name, 127.
  for (const std::string& bad : std::vector<std::string>{
           "", "-oraw", "-", "two words", "tab\tname", "a/b", "back\\slash", "what?", "it's",
           "say\"", "hash#", "line\nbreak", "caf\xc3\xa9", std::string(128, 'q')})
    EXPECT_NE(QueueNameProblem(bad), std::nullopt) << bad;
  EXPECT_EQ(QueueNameProblem(std::string(127, 'q')), std::nullopt);
}

TEST(MakePrinterTest, BadQueueIsRefusedWithTheDestinationNamed) {
  // A colon promises a name, so "lp:" is refused although plain "lp" is valid.
  for (const char* destination : {"lp:", "lp:-d", "lp:a b"}) {
    try {
      MakePrinter(destination);
      ADD_FAILURE() << destination;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(destination), std::string::npos) << error.what();
    }
  }
  try {
    MakePrinter("lp:\x1b[2J");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    // The escape character has to appear as readable text, so that printing the message cannot
    // control the terminal. rfind from position 0 tests for a prefix.
    EXPECT_EQ(std::string(error.what()).rfind("printer 'lp:\\u001b[2J': ", 0), 0u) << error.what();
  }
}

TEST(MakePrinterTest, DestinationChoosesTheKindOfPrinter) {
  EXPECT_NE(dynamic_cast<DefaultPrinter*>(MakePrinter("").get()), nullptr);
  EXPECT_NE(dynamic_cast<LpPrinter*>(MakePrinter("lp").get()), nullptr);
  EXPECT_NE(dynamic_cast<LpPrinter*>(MakePrinter("lp:office").get()), nullptr);
  EXPECT_NE(dynamic_cast<FilePrinter*>(MakePrinter("/dev/usb/lp0").get()), nullptr);
  // The slash makes it a path, which is how a file named lp can be reached.
  EXPECT_NE(dynamic_cast<FilePrinter*>(MakePrinter("./lp").get()), nullptr);
}

}  // namespace
}  // namespace velmora
