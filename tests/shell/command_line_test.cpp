/*
 * Checks how arguments become either Options or one message naming the mistake, the two
 * alternatives of the variant ParseCommandLine returns. Tables of argument lists cover the
 * accepted spellings and the rejected ones. The remaining tests look at the usage and version
 * texts, and at the choice between the printer option and the environment.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The joined spelling is the way to pass a file name that begins with dashes: "--plan=--odd.json"
// is taken, while "--plan --report" is refused below. A lone "-" is accepted as a value. Repeating
// --csv is harmless, and help overrides the clash of --report with --csv.
TEST(CommandLineTest, OptionsAreTakenInEitherSpelling) {
  const struct {
    std::vector<std::string> args;
    RunMode mode;
    std::optional<std::string> planFile, printer;
  } cases[] = {
      {{}, RunMode::kInteractive, std::nullopt, std::nullopt},
      {{"--plan", "a.json"}, RunMode::kInteractive, "a.json", std::nullopt},
      {{"--plan=a.json"}, RunMode::kInteractive, "a.json", std::nullopt},
      {{"--plan=--odd.json"}, RunMode::kInteractive, "--odd.json", std::nullopt},
      {{"--printer", "lp:office", "--plan", "-"}, RunMode::kInteractive, "-", "lp:office"},
      {{"--printer=/dev/usb/lp0"}, RunMode::kInteractive, std::nullopt, "/dev/usb/lp0"},
      {{"--report"}, RunMode::kReport, std::nullopt, std::nullopt},
      {{"--plan", "a.json", "--report"}, RunMode::kReport, "a.json", std::nullopt},
      {{"--csv", "--plan=b.json", "--csv"}, RunMode::kCsv, "b.json", std::nullopt},
      {{"--help"}, RunMode::kHelp, std::nullopt, std::nullopt},
      {{"-h"}, RunMode::kHelp, std::nullopt, std::nullopt},
      {{"--report", "--help", "--csv"}, RunMode::kHelp, std::nullopt, std::nullopt},
      {{"--version", "--bogus"}, RunMode::kVersion, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    // The message is fetched only if the check fails; on success the variant holds no string, and
    // std::get would throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& options = std::get<Options>(parsed);
    EXPECT_EQ(options.mode, c.mode) << testing::PrintToString(c.args);
    EXPECT_EQ(options.planFile, c.planFile) << testing::PrintToString(c.args);
    EXPECT_EQ(options.printer, c.printer) << testing::PrintToString(c.args);
  }
}

// Arguments are read from left to right, so "--bogus --help" reports the unknown option, while
// "--version --bogus" above does not get that far. A second --printer is refused even when it
// repeats the same value.
TEST(CommandLineTest, MistakesAreNamed) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-p"}, "unknown option '-p'"},
      {{"--report=yes"}, "unknown option '--report=yes'"},
      {{"plan.json"}, "unexpected argument 'plan.json'"},
      {{"--plan"}, "--plan needs a file name"},
      {{"--plan="}, "--plan needs a file name"},
      {{"--plan", "--report"}, "--plan needs a file name"},
      {{"--printer"}, "--printer needs a destination"},
      {{"--plan", "a", "--plan", "b"}, "--plan is given more than once"},
      {{"--printer=lp", "--printer", "lp"}, "--printer is given more than once"},
      {{"--report", "--csv"}, "--report and --csv cannot be used together"},
      {{"--report", "--printer", "lp"},
       "--printer is for printing from the menu; --report and --csv write to standard output"},
      {{"--bogus", "--help"}, "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    // Must be an ASSERT: it leaves the test before the std::get below could throw on the wrong
    // alternative.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << testing::PrintToString(c.args);
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

TEST(CommandLineTest, UsageNamesEveryOptionAndTheEnvironment) {
  for (const char* word : {"--plan FILE", "--printer DEST", "--report", "--csv", "--help",
                           "--version", "VELMORA_PRINTER", "VELMORA_PRINTER_TIMEOUT", "lp:QUEUE"})
    EXPECT_NE(UsageText().find(word), std::string::npos) << word;
  EXPECT_EQ(VersionText(), "velmora 1.0.0\n");
}

TEST(CommandLineTest, PrinterOptionWinsOverTheEnvironment) {
  Options options;
  // A null pointer stands for an unset variable, as std::getenv returns it. With no option either,
  // the destination is empty.
  EXPECT_EQ(PrinterDestination(options, nullptr), "");
  EXPECT_EQ(PrinterDestination(options, "lp:office"), "lp:office");
  options.printer = "/dev/usb/lp0";
  EXPECT_EQ(PrinterDestination(options, "lp:office"), "/dev/usb/lp0");
  // Names the place the destination came from; without the option this is the variable, whether or
  // not it is set.
  EXPECT_EQ(PrinterSource(options), "--printer");
  EXPECT_EQ(PrinterSource(Options{}), "VELMORA_PRINTER");
}

}  // namespace
}  // namespace velmora
