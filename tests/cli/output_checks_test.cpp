#include "cli/output_checks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <variant>

#include "print/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Runs in a folder of its own that holds a plan under three names (the file, a link to
// it, a hard link to it), an earnings record (and a link to it) and another plan.
class OutputChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(folder / "plan.json", "{}\n");
    WriteFile(folder / "other.json", "{}\n");
    WriteFile(folder / "record.csv", "2020,50000\n");
    fs::create_symlink("plan.json", folder / "link.json");
    fs::create_symlink("record.csv", folder / "spouse.csv");
    fs::create_hard_link(folder / "plan.json", folder / "hard.json");
    ASSERT_EQ(chdir(folder.path().c_str()), 0);
  }
  void TearDown() override { fs::current_path(before); }

  static std::optional<std::string> ProblemOf(const std::vector<std::string>& args,
                                              const char* printerEnvironment) {
    const auto parsed = ParseCommandLine(args);
    if (const std::string* error = std::get_if<std::string>(&parsed)) return "usage: " + *error;
    return OutputsProblem(std::get<Options>(parsed), printerEnvironment);
  }

  TempFolder folder;
  fs::path before = fs::current_path();
};

struct Case {
  const char* name;
  std::vector<std::string> args;
  const char* printerEnvironment;
  std::optional<std::string> problem;
};

std::string Clash(const std::string& output, const std::string& input, const std::string& path) {
  return output + " and " + input + " name the same file, " + path +
         "; an output must not be written into an input";
}

const Case kCases[] = {
    {"ChartOverThePlan",
     {"--chart", "plan.json", "--plan", "plan.json"},
     nullptr,
     Clash("--chart", "--plan", "plan.json")},
    {"ChartThroughALink",
     {"--chart", "link.json", "--plan", "plan.json"},
     nullptr,
     Clash("--chart", "--plan", "link.json")},
    {"ChartThroughAHardLink",
     {"--chart", "hard.json", "--plan", "plan.json"},
     nullptr,
     Clash("--chart", "--plan", "hard.json")},
    {"ChartOverTheRecord",
     {"--chart", "record.csv", "--earnings", "record.csv"},
     nullptr,
     Clash("--chart", "--earnings", "record.csv")},
    {"SaveOverTheRecord",
     {"--save", "./record.csv", "--earnings", "record.csv"},
     nullptr,
     Clash("--save", "--earnings", "./record.csv")},
    {"PrinterIntoThePlan",
     {"--printer", "hard.json", "--plan", "link.json"},
     nullptr,
     Clash("--printer", "--plan", "hard.json")},
    {"PrinterIntoTheRecord",
     {"--printer", "record.csv", "--earnings", "record.csv"},
     nullptr,
     Clash("--printer", "--earnings", "record.csv")},
    {"SaveOverTheSpousesRecordThroughALink",
     {"--save", "spouse.csv", "--spouse-earnings", "record.csv"},
     nullptr,
     Clash("--save", "--spouse-earnings", "spouse.csv")},
    {"ChartOverTheSpousesRecord",
     {"--chart", "record.csv", "--earnings", "other.json", "--spouse-earnings", "record.csv"},
     nullptr,
     Clash("--chart", "--spouse-earnings", "record.csv")},
    {"PrinterIntoTheSpousesRecord",
     {"--printer", "record.csv", "--spouse-earnings", "record.csv"},
     nullptr,
     Clash("--printer", "--spouse-earnings", "record.csv")},
    {"PrinterIntoANewSave",
     {"--printer", "new.json", "--save", "new.json"},
     nullptr,
     Clash("--printer", "--save", "new.json")},
    {"EnvironmentPrinterIntoThePlan",
     {"--plan", "plan.json"},
     "link.json",
     Clash("VELMORA_PRINTER", "--plan", "link.json")},
    // --printer wins over the environment, and only the screens print.
    {"PrinterOverTheEnvironment",
     {"--printer", "out.txt", "--plan", "plan.json"},
     "plan.json",
     std::nullopt},
    {"EnvironmentPrinterWithoutScreens",
     {"--csv", "--plan", "plan.json"},
     "plan.json",
     std::nullopt},
    {"QueueNamedAsThePlan",
     {"--printer", "lp:plan.json", "--plan", "plan.json"},
     nullptr,
     std::nullopt},
    // The plan is edited in place.
    {"SaveOverThePlan", {"--save", "link.json", "--plan", "plan.json"}, nullptr, std::nullopt},
    {"OtherFiles",
     {"--chart", "other.json", "--plan", "plan.json", "--earnings", "record.csv"},
     nullptr,
     std::nullopt},
    {"StandardInputIsNoFile", {"--chart", "-", "--plan", "-"}, nullptr, std::nullopt},
    {"TheSameNameOfADevice",
     {"--chart", "/dev/null", "--plan", "/dev/null"},
     nullptr,
     Clash("--chart", "--plan", "/dev/null")},
};

class OutputClashTest : public OutputChecksTest, public ::testing::WithParamInterface<Case> {};

TEST_P(OutputClashTest, AnOutputNeverNamesAnInput) {
  const Case& c = GetParam();
  EXPECT_EQ(ProblemOf(c.args, c.printerEnvironment), c.problem);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputClashTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A plan saved to the terminal would stand over the screens; another device is written.
TEST_F(OutputChecksTest, ATerminalIsNoSaveTarget) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string terminal = ptsname(master);
  EXPECT_EQ(ProblemOf({"--save", terminal}, nullptr),
            "--save " + terminal + ": is a terminal; the plan would cover the screens");
  close(master);
  EXPECT_EQ(ProblemOf({"--save", "/dev/null"}, nullptr), std::nullopt);
  EXPECT_EQ(ProblemOf({"--save", "new.json"}, nullptr), std::nullopt);
  EXPECT_EQ(ProblemOf({"--save", "."}, nullptr), "--save .: is a folder");
}

}  // namespace
}  // namespace velmora
