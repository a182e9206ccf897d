#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Arguments are taken from left to right, and help or version ends the matter where it stands. So
// "--version --bogus" gives kVersion, and "--report --help --csv" gives kHelp although --report
// and --csv clash. The reverse order, "--bogus --help", is a mistake and is listed in
// MistakesAreNamed.
TEST(CommandLineTest, OptionsAreTakenInEitherSpelling) {
  // The joined spelling takes whatever follows the equals sign, so "--plan=--odd.json" names a
  // file that starts with dashes. In the separate spelling a following option counts as a missing
  // name, but a lone "-" is accepted as a value. Repeating --csv does no harm.
  const struct {
    std::vector<std::string> args;
    RunMode mode;
    // The default on saveFile lets rows that don't use --save stop after the printer.
    std::optional<std::string> planFile, printer, saveFile = std::nullopt;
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
      {{"--plan", "a.json", "--save", "a.json"},
       RunMode::kInteractive,
       "a.json",
       std::nullopt,
       "a.json"},
      {{"--save=b.json"}, RunMode::kInteractive, std::nullopt, std::nullopt, "b.json"},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    // The streamed std::get runs only when the assertion fails, which is when the variant does
    // hold the message. The assertion also ends the test before the std::get<Options> below could
    // throw.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    const Options& options = std::get<Options>(parsed);
    // A vector has no stream operator of its own, so PrintToString turns the arguments into text
    // that identifies the failing row.
    EXPECT_EQ(options.mode, c.mode) << testing::PrintToString(c.args);
    EXPECT_EQ(options.planFile, c.planFile) << testing::PrintToString(c.args);
    EXPECT_EQ(options.printer, c.printer) << testing::PrintToString(c.args);
    EXPECT_EQ(options.saveFile, c.saveFile) << testing::PrintToString(c.args);
  }
}

// --csv is a mode by itself but also changes the form of --grid and --odds, giving kGridCsv and
// kOddsCsv. The rows put it before and after its partner because the order must not matter.
TEST(CommandLineTest, GridAndChartTakeTheirModes) {
  const struct {
    std::vector<std::string> args;
    RunMode mode;
    std::optional<std::string> chartFile;
  } cases[] = {
      {{"--grid"}, RunMode::kGrid, std::nullopt},
      {{"--grid", "--plan", "a.json"}, RunMode::kGrid, std::nullopt},
      {{"--grid", "--csv"}, RunMode::kGridCsv, std::nullopt},
      {{"--csv", "--plan=a.json", "--grid"}, RunMode::kGridCsv, std::nullopt},
      {{"--chart", "out.svg"}, RunMode::kChart, "out.svg"},
      {{"--plan", "a.json", "--chart", "-"}, RunMode::kChart, "-"},
      {{"--chart=-"}, RunMode::kChart, "-"},
      {{"--odds"}, RunMode::kOdds, std::nullopt},
      {{"--odds", "--csv"}, RunMode::kOddsCsv, std::nullopt},
      {{"--csv", "--plan", "a.json", "--odds"}, RunMode::kOddsCsv, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Options>(parsed).mode, c.mode) << testing::PrintToString(c.args);
    // The grid and odds rows expect no chart file, so this also shows that the field stays empty
    // unless --chart is given.
    EXPECT_EQ(std::get<Options>(parsed).chartFile, c.chartFile) << testing::PrintToString(c.args);
  }
}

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
      {{"--rules"}, "--rules needs a rule set: 1994, 2026, 2027 or current"},
      {{"--rules="}, "--rules needs a rule set: 1994, 2026, 2027 or current"},
      {{"--rules", "--report"}, "--rules needs a rule set: 1994, 2026, 2027 or current"},
      {{"--rules", "2025"}, "--rules must be 1994, 2026, 2027 or current, not '2025'"},
      {{"--rules=Current"}, "--rules must be 1994, 2026, 2027 or current, not 'Current'"},
      {{"--rules", " 2026"}, "--rules must be 1994, 2026, 2027 or current, not ' 2026'"},
      {{"--rules", "\x1b[2J"}, "--rules must be 1994, 2026, 2027 or current, not '\\u001b[2J'"},
      {{"--rules", "1994", "--rules=2026"}, "--rules is given more than once"},
      {{"--grid", "--report"}, "--grid cannot be used with --report"},
      {{"--chart"}, "--chart needs a file name, or - for standard output"},
      {{"--chart", "a.svg", "--grid"},
       "--chart cannot be used with --report, --csv, --grid or --odds"},
      {{"--csv", "--chart=a.svg"}, "--chart cannot be used with --report, --csv, --grid or --odds"},
      {{"--chart", "a.svg", "--chart", "b.svg"}, "--chart is given more than once"},
      {{"--grid", "--printer", "lp"},
       "--printer is for printing from the menu; --grid and --odds write to standard output and "
       "--chart to its file"},
      {{"--chart=-", "--printer", "lp"},
       "--printer is for printing from the menu; --grid and --odds write to standard output and "
       "--chart to its file"},
      {{"--save"}, "--save needs a file name"},
      {{"--save", "a", "--save=b"}, "--save is given more than once"},
      {{"--csv", "--save", "a"},
       "--save keeps what is typed on the screens; --report, --csv, --grid, --odds and --chart "
       "change nothing"},
      {{"--odds", "--grid"}, "--odds cannot be used with --grid"},
      {{"--report", "--odds"}, "--odds cannot be used with --report"},
      {{"--odds", "--chart", "a.svg"},
       "--chart cannot be used with --report, --csv, --grid or --odds"},
      {{"--odds", "--save", "a"},
       "--save keeps what is typed on the screens; --report, --csv, --grid, --odds and --chart "
       "change nothing"},
      {{"--grid", "--save", "a"},
       "--save keeps what is typed on the screens; --report, --csv, --grid, --odds and --chart "
       "change nothing"},
      {{"--earnings"}, "--earnings needs a file name"},
      {{"--earnings", "a.xml", "--earnings=b.csv"}, "--earnings is given more than once"},
      {{"--explain"},
       "--explain shows how a benefit comes from --earnings FILE or --spouse-earnings FILE; give "
       "one"},
      {{"--spouse-earnings"}, "--spouse-earnings needs a file name"},
      {{"--spouse-earnings=a.xml", "--spouse-earnings", "b.csv"},
       "--spouse-earnings is given more than once"},
      {{"--spouse-earnings", "a.xml", "--explain", "--report"},
       "--explain writes the working alone; it cannot be used with --report, --csv, --grid, "
       "--chart or --odds"},
      {{"--earnings", "a.xml", "--explain", "--csv"},
       "--explain writes the working alone; it cannot be used with --report, --csv, --grid, "
       "--chart or --odds"},
      {{"--earnings", "a.xml", "--explain", "--chart", "-"},
       "--explain writes the working alone; it cannot be used with --report, --csv, --grid, "
       "--chart or --odds"},
      {{"--earnings", "a.xml", "--odds", "--explain"},
       "--explain writes the working alone; it cannot be used with --report, --csv, --grid, "
       "--chart or --odds"},
      {{"--earnings", "a.xml", "--explain", "--save", "p.json"},
       "--explain writes the working and exits; it cannot be used with --save or --printer"},
      {{"--earnings", "-", "--plan", "-"},
       "--plan - and --earnings - cannot both read standard input"},
      {{"--spouse-earnings", "-", "--plan", "-"},
       "--plan - and --spouse-earnings - cannot both read standard input"},
      {{"--spouse-earnings", "-", "--earnings", "-"},
       "--earnings - and --spouse-earnings - cannot both read standard input"},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << testing::PrintToString(c.args);
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

// --rules goes with every way of running, in either spelling; without it no rules are
// chosen, so that a plan file's own rules, or VELMORA_RULES, stand.
TEST(CommandLineTest, RulesAreTakenForEveryMode) {
  const struct {
    std::vector<std::string> args;
    RunMode mode;
    std::optional<RuleSet> rules;
  } cases[] = {
      {{}, RunMode::kInteractive, std::nullopt},
      {{"--report", "--plan", "a.json"}, RunMode::kReport, std::nullopt},
      {{"--rules", "2026"}, RunMode::kInteractive, RuleSet::k2026},
      {{"--rules=1994"}, RunMode::kInteractive, RuleSet::k1994},
      {{"--report", "--rules", "2026"}, RunMode::kReport, RuleSet::k2026},
      {{"--rules=2026", "--csv", "--plan", "a.json"}, RunMode::kCsv, RuleSet::k2026},
      {{"--rules", "2026", "--printer", "lp"}, RunMode::kInteractive, RuleSet::k2026},
      {{"--grid", "--rules", "2026"}, RunMode::kGrid, RuleSet::k2026},
      {{"--chart", "-", "--rules=2026"}, RunMode::kChart, RuleSet::k2026},
      {{"--rules", "2027"}, RunMode::kInteractive, RuleSet::k2027},
      {{"--csv", "--rules=2027"}, RunMode::kCsv, RuleSet::k2027},
      // "current" is the newest rule set, that of 2027.
      {{"--rules", "current"}, RunMode::kInteractive, RuleSet::k2027},
      {{"--report", "--rules=current"}, RunMode::kReport, RuleSet::k2027},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Options>(parsed).mode, c.mode) << testing::PrintToString(c.args);
    EXPECT_EQ(std::get<Options>(parsed).rules, c.rules) << testing::PrintToString(c.args);
  }
}

// --earnings goes with every way of running; --explain with it alone.
TEST(CommandLineTest, EarningsFeedEveryModeAndExplainStandsAlone) {
  // --explain appears once, next to --earnings and --plan. Its clashes with the other modes, with
  // --save, and its use without --earnings are among the rows of MistakesAreNamed.
  const struct {
    std::vector<std::string> args;
    RunMode mode;
  } cases[] = {
      {{"--earnings", "a.xml"}, RunMode::kInteractive},
      {{"--earnings=a.xml", "--save", "p.json"}, RunMode::kInteractive},
      {{"--report", "--earnings", "a.xml"}, RunMode::kReport},
      {{"--csv", "--earnings", "-"}, RunMode::kCsv},
      {{"--grid", "--earnings", "a.csv"}, RunMode::kGrid},
      {{"--chart", "c.svg", "--earnings", "a.csv"}, RunMode::kChart},
      {{"--odds", "--earnings", "a.xml", "--plan", "p.json"}, RunMode::kOdds},
      {{"--explain", "--earnings", "a.xml", "--plan", "p.json"}, RunMode::kExplain},
  };
  for (const auto& c : cases) {
    const std::variant<Options, std::string> parsed = ParseCommandLine(c.args);
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<Options>(parsed).mode, c.mode) << testing::PrintToString(c.args);
    // Only the presence of a file name is checked here, so the rows need no column for it. The row
    // with "-" shows that standard input counts as a file too.
    EXPECT_TRUE(std::get<Options>(parsed).earningsFile) << testing::PrintToString(c.args);
  }
}

TEST(CommandLineTest, UsageNamesEveryOptionAndTheEnvironment) {
  for (const char* word : {"--plan FILE",
                           "--save FILE",
                           "--printer DEST",
                           "--report",
                           "--csv",
                           "--grid",
                           "--chart FILE",
                           "--odds",
                           "--help",
                           "--version",
                           "VELMORA_PRINTER",
                           "SSA period life table 2023",
                           "lifeTable",
                           "SSA's cohort life tables by year of birth",
                           "spouseSex",
                           "mortality",
                           "lp:QUEUE",
                           "--rules YEAR",
                           "VELMORA_PRINTER_TIMEOUT",
                           "VELMORA_RULES",
                           "--earnings FILE",
                           "--explain",
                           "futureEarnings",
                           "year,earnings"})
    EXPECT_NE(UsageText().find(word), std::string::npos) << word;
  EXPECT_TRUE(VersionText().starts_with("velmora 1.0.0\n")) << VersionText();
  EXPECT_NE(VersionText().find("MIT"), std::string::npos) << VersionText();
}

// The help says which rules answer by default, in what order the choices of the rules
// win, and what the rules of 2026 and 2027 change.
TEST(CommandLineTest, UsageExplainsTheRules) {
  for (const char* words :
       {"1994 (the default), 2026 or\n                  2027", "Velmora answers for 1994",
        "chosen by --rules, else by the\n  \"rules\" field of the plan file, else by "
        "VELMORA_RULES, else they are 1994's",
        "full retirement age 67", "truncated as SSA pays it", "spouseOwnBenefit", "82.5 %",
        "$24,480", "seven brackets", "senior deduction", "shrink\n    with inflation",
        "\"rules\" field of a plan file", "--rules 2027", "$25,560",
        "VELMORA_RULES    the rules (1994, 2026, 2027 or current)",
        "2027, or current for the newest (2027)"})
    EXPECT_NE(UsageText().find(words), std::string::npos) << words;
  // Every line of the help fits an 80-column terminal.
  size_t start = 0;
  for (size_t end; (end = UsageText().find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << UsageText().substr(start, end - start);
}

// The help opens with the law that answers without options and how to ask for current
// law, before the usage lines, where a reader starts.
TEST(CommandLineTest, HelpOpensWithTheLaw) {
  const std::string firstLines = UsageText().substr(0, UsageText().find("Usage:"));
  EXPECT_EQ(firstLines,
            "Without options Velmora follows the law of 1994. For current law (2027) give\n"
            "--rules current, with --earnings FILE to take your benefit from your record:\n"
            "  velmora --rules current --earnings FILE\n"
            "\n");
}

TEST(CommandLineTest, PrinterOptionWinsOverTheEnvironment) {
  Options options;
  // A null pointer is what getenv gives for a variable that isn't set. With neither source the
  // destination is empty text, not an error.
  EXPECT_EQ(PrinterDestination(options, nullptr), "");
  EXPECT_EQ(PrinterDestination(options, "lp:office"), "lp:office");
  // The same Options object is used before and after this line, so only the option changes between
  // the two checks with "lp:office".
  options.printer = "/dev/usb/lp0";
  EXPECT_EQ(PrinterDestination(options, "lp:office"), "/dev/usb/lp0");
  EXPECT_EQ(PrinterSource(options), "--printer");
  // PrinterSource sees only the options, so without --printer it names the variable whether or not
  // that variable is set.
  EXPECT_EQ(PrinterSource(Options{}), "VELMORA_PRINTER");
}

}  // namespace
}  // namespace velmora
