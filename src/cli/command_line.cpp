#include "cli/command_line.h"

#include <string_view>
#include <utility>

#include "cli/rule_set_name.h"
#include "plan/rule_set.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

struct ValueOption {
  std::string_view name;
  std::optional<std::string> Options::*field;
  std::string_view what;  // the value it needs, for messages
};

constexpr ValueOption kValueOptions[] = {
    {"--plan", &Options::planFile, "a file name"},
    {"--printer", &Options::printer, "a destination"},
    {"--chart", &Options::chartFile, "a file name, or - for standard output"},
    {"--save", &Options::saveFile, "a file name"},
    {"--earnings", &Options::earningsFile, "a file name"},
    {"--spouse-earnings", &Options::spouseEarningsFile, "a file name"},
};

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  std::variant<Options, std::string> Run() {
    while (next_ < args_.size()) {
      const std::string& arg = args_[next_++];
      if (arg == "--help" || arg == "-h") return Finished(RunMode::kHelp);
      if (arg == "--version") return Finished(RunMode::kVersion);
      if (std::optional<std::string> error = Take(arg)) return *error;
    }
    if (std::optional<std::string> error = SetViewMode()) return *error;
    if (std::optional<std::string> error = SetExplainMode()) return *error;
    if (std::optional<std::string> error = StandardInputTwice()) return *error;
    if (options_.printer && options_.mode != RunMode::kInteractive)
      return std::string(
          options_.mode == RunMode::kReport || options_.mode == RunMode::kCsv
              ? "--printer is for printing from the menu; --report and --csv write to "
                "standard output"
              : "--printer is for printing from the menu; --grid and --odds write to "
                "standard output and --chart to its file");
    if (options_.saveFile && options_.mode != RunMode::kInteractive)
      return std::string(
          "--save keeps what is typed on the screens; --report, --csv, --grid, --odds and "
          "--chart change nothing");
    return options_;
  }

 private:
  static Options Finished(RunMode mode) {
    Options options;
    options.mode = mode;
    return options;
  }

  std::optional<std::string> Take(const std::string& arg) {
    if (arg == "--report") return SetMode(RunMode::kReport);
    if (arg == "--csv") return SetMode(RunMode::kCsv);
    if (arg == "--rules") return SetRules(NextValue());
    if (arg.starts_with("--rules="))
      return SetRules(arg.substr(std::string_view("--rules=").size()));
    if (arg == "--grid") {
      grid_ = true;
      return std::nullopt;
    }
    if (arg == "--odds") {
      odds_ = true;
      return std::nullopt;
    }
    if (arg == "--explain") {
      explain_ = true;
      return std::nullopt;
    }
    for (const ValueOption& option : kValueOptions) {
      if (arg == option.name) return SetValue(option, NextValue());
      if (arg.starts_with(std::string(option.name) + "="))
        return SetValue(option, arg.substr(option.name.size() + 1));
    }
    if (arg.starts_with("-")) return "unknown option " + text::QuotedText(arg);
    return "unexpected argument " + text::QuotedText(arg);
  }

  std::optional<std::string> SetMode(RunMode mode) {
    if (options_.mode != RunMode::kInteractive && options_.mode != mode)
      return std::string("--report and --csv cannot be used together");
    options_.mode = mode;
    return std::nullopt;
  }

  std::optional<std::string> SetRules(const std::string& value) {
    if (value.empty()) return "--rules needs a rule set: " + AskedRuleSetNames();
    if (options_.rules) return std::string("--rules is given more than once");
    options_.rules = RuleSetAskedFor(value);
    if (!options_.rules)
      return "--rules must be " + AskedRuleSetNames() + ", not " + text::QuotedText(value);
    return std::nullopt;
  }

  // --grid and --odds turn --csv into their own CSV; --chart stands alone.
  std::optional<std::string> SetViewMode() {
    if (options_.chartFile) {
      if (grid_ || odds_ || options_.mode != RunMode::kInteractive)
        return std::string("--chart cannot be used with --report, --csv, --grid or --odds");
      options_.mode = RunMode::kChart;
    }
    if (odds_) {
      if (grid_) return std::string("--odds cannot be used with --grid");
      if (options_.mode == RunMode::kReport)
        return std::string("--odds cannot be used with --report");
      options_.mode = options_.mode == RunMode::kCsv ? RunMode::kOddsCsv : RunMode::kOdds;
      return std::nullopt;
    }
    if (!grid_) return std::nullopt;
    if (options_.mode == RunMode::kReport)
      return std::string("--grid cannot be used with --report");
    options_.mode = options_.mode == RunMode::kCsv ? RunMode::kGridCsv : RunMode::kGrid;
    return std::nullopt;
  }

  // --explain shows the working of the earnings records, and nothing else.
  std::optional<std::string> SetExplainMode() {
    if (!explain_) return std::nullopt;
    if (!options_.earningsFile && !options_.spouseEarningsFile)
      return std::string(
          "--explain shows how a benefit comes from --earnings FILE or --spouse-earnings FILE; "
          "give one");
    if (options_.mode != RunMode::kInteractive)
      return std::string(
          "--explain writes the working alone; it cannot be used with --report, --csv, --grid, "
          "--chart or --odds");
    if (options_.saveFile || options_.printer)
      return std::string(
          "--explain writes the working and exits; it cannot be used with --save or --printer");
    options_.mode = RunMode::kExplain;
    return std::nullopt;
  }

  // Standard input holds one file.
  std::optional<std::string> StandardInputTwice() const {
    const std::pair<const char*, const std::optional<std::string>*> readers[] = {
        {"--plan", &options_.planFile},
        {"--earnings", &options_.earningsFile},
        {"--spouse-earnings", &options_.spouseEarningsFile}};
    const char* first = nullptr;
    for (const auto& [name, file] : readers) {
      if (*file != "-") continue;
      if (first != nullptr)
        return std::string(first) + " - and " + name + " - cannot both read standard input";
      first = name;
    }
    return std::nullopt;
  }

  // The next argument, unless it is missing or is another option.
  std::string NextValue() {
    if (next_ >= args_.size() || args_[next_].starts_with("--")) return "";
    return args_[next_++];
  }

  std::optional<std::string> SetValue(const ValueOption& option, const std::string& value) {
    const std::string name(option.name);
    if (value.empty()) return name + " needs " + std::string(option.what);
    std::optional<std::string>& field = options_.*option.field;
    if (field) return name + " is given more than once";
    field = value;
    return std::nullopt;
  }

  const std::vector<std::string>& args_;
  size_t next_ = 0;
  Options options_;
  bool grid_ = false;
  bool odds_ = false;
  bool explain_ = false;
};

}  // namespace

std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  return Parser(args).Run();
}

namespace {

// The opening lines: which law answers without options, and how to ask for current law.
std::string LawLines() {
  const std::string newest(NewestRuleSet().name);
  return "Without options Velmora follows the law of 1994. For current law (" + newest +
         ") give\n"
         "--rules current, with --earnings FILE to take your benefit from your record:\n"
         "  velmora --rules current --earnings FILE\n"
         "\n";
}

}  // namespace

const std::string& UsageText() {
  static const std::string text =
      LawLines() +
      "Usage: velmora [--plan FILE] [--save FILE] [--rules YEAR] [--printer DEST]\n"
      "       velmora --report [--plan FILE] [--rules YEAR]\n"
      "       velmora --csv [--plan FILE] [--rules YEAR]\n"
      "       velmora --grid [--csv] [--plan FILE] [--rules YEAR]\n"
      "       velmora --chart FILE [--plan FILE] [--rules YEAR]\n"
      "       velmora --odds [--csv] --plan FILE [--rules YEAR]\n"
      "       velmora --earnings FILE --explain [--plan FILE] [--rules YEAR]\n"
      "       velmora --spouse-earnings FILE --explain [--earnings FILE] [--plan FILE]\n"
      "       velmora --help | --version\n"
      "\n"
      "Compares starting Social Security retirement benefits at the normal retirement\n"
      "age with starting them at another age from 62 to 70.\n"
      "\n"
      "Options:\n"
      "  --plan FILE     start from the inputs of a plan file (JSON) instead of the\n"
      "                  defaults; - reads it from standard input. Under current law\n"
      "                  it also takes birthDate and spouseBirthDate (YYYY-MM-DD),\n"
      "                  which give the current ages; retirementMonths and\n"
      "                  spouseRetirementMonths (0 to 11) past the start ages;\n"
      "                  started and spouseStarted (YYYY-MM) for a benefit already\n"
      "                  received, which allows current ages to 99; survivorStart\n"
      "                  (\"early\" or \"full\"); benefitCut ({\"year\": 2033,\n"
      "                  \"percent\": 23}); and the table spouseEarnedIncome\n"
      "  --save FILE     keep the inputs in a plan file, written as each entry is made\n"
      "                  on an input screen, as a screen returns to the menu, at exit\n"
      "  --printer DEST  where Results / Print sends the report: lp (the CUPS default\n"
      "                  destination), lp:QUEUE (that CUPS queue), or a path: a device\n"
      "                  such as /dev/usb/lp0, or a file each report is appended to\n"
      "  --rules YEAR    the rules the figures follow: 1994 (the default), 2026 or\n"
      "                  2027, or current for the newest (" +
      std::string(NewestRuleSet().name) +
      "); wins over the\n"
      "                  \"rules\" field of a plan file, which takes the years alone\n"
      "  --report        write the printed report to standard output and exit\n"
      "  --csv           write the comparison table as CSV to standard output and exit\n"
      "  --grid          write every start age from 62 to 70 against every life\n"
      "                  expectancy up to 99 to standard output and exit; with --csv,\n"
      "                  as CSV, one line per start age and life expectancy\n"
      "  --chart FILE    write an SVG chart of the accumulated difference of every\n"
      "                  start age to FILE (- for standard output) and exit\n"
      "  --odds          write the odds to standard output and exit: what each start\n"
      "                  age (for a couple, each pair of start ages) is worth against\n"
      "                  the BASE CASE with every lifetime counted by its chance, and\n"
      "                  how likely it is to come out ahead; with --csv, one line per\n"
      "                  start. Needs the rules of 2026 or 2027 and the plan fields\n"
      "                  sex (and spouseSex): \"female\" or \"male\". The plan field\n"
      "                  lifeTable chooses the chances of dying: \"cohort\" (the\n"
      "                  default), SSA's cohort life tables by year of birth (2025\n"
      "                  Trustees Report; a birth before 1925 or after 1995 takes\n"
      "                  the nearest year), or \"period\": for everyone the\n"
      "                  SSA period life table 2023 (2026 Trustees Report);\n"
      "                  mortality, from 0.25 to 4 (default 1), multiplies every\n"
      "                  chance of dying\n"
      "  --earnings FILE take the monthly benefit from your record of taxed earnings\n"
      "                  (with any of the above; current law only): a statement file\n"
      "                  saved from my Social Security (XML), or lines year,earnings\n"
      "                  (CSV, -1 for a year not yet posted); a statement's date of\n"
      "                  birth gives birthDate and the current age. The plan field\n"
      "                  futureEarnings (dollars a year, default: the last year\n"
      "                  posted, up to the taxable maximum) fills the years to come\n"
      "                  before 62, earnedIncome those from 62\n"
      "  --spouse-earnings FILE\n"
      "                  take the spouse's own benefit (spouseOwnBenefit) from the\n"
      "                  spouse's record, read as --earnings reads yours; a\n"
      "                  statement's date of birth gives spouseBirthDate and the\n"
      "                  spouse's age, else the plan's spouseAge or spouseBirthDate\n"
      "                  does. The spouse's last year posted (up to the taxable\n"
      "                  maximum) fills the years to come before 62\n"
      "  --explain       with --earnings or --spouse-earnings: write the working (each\n"
      "                  year indexed, the 35 highest, AIME, bend points, PIA,\n"
      "                  adjustments) and exit; with both, both workings\n"
      "  -h, --help      show this help and exit\n"
      "  --version       show the version and exit\n"
      "\n"
      "Rules:\n"
      "  Velmora answers for 1994 unless told otherwise: the Social Security rules and\n"
      "  federal income tax of 1994. The rules are chosen by --rules, else by the\n"
      "  \"rules\" field of the plan file, else by VELMORA_RULES, else they are 1994's.\n"
      "  --rules 2026 follows the law of 2026 instead:\n"
      "  - full retirement age 67, a start at 62 cut by 30 %, 8 % a year for waiting,\n"
      "    each monthly benefit paid in whole dollars, truncated as SSA pays it\n"
      "  - the spouse's cut counted from the spouse's own full retirement age, the\n"
      "    spouse's own benefit (plan field spouseOwnBenefit) with deemed filing, its\n"
      "    delayed credits counted against the spouse benefit\n"
      "  - survivor benefits from 60, reduced for the survivor's age; when the worker\n"
      "    started early, at most the larger of the worker's benefit and 82.5 % of\n"
      "    the benefit at full retirement age\n"
      "  - the earnings test below 67 ($1 of every $2 above $24,480 withheld)\n"
      "  - the 2026 income tax: seven brackets, the 2026 standard deductions and the\n"
      "    senior deduction of 2025 to 2028; the benefit-taxation thresholds shrink\n"
      "    with inflation\n"
      "  --rules 2027 follows the same law with the figures of 2027: $25,560 for the\n"
      "  earnings test, the brackets and standard deductions of 2027.\n"
      "  The title box and the report then name the rules and their year, and the\n"
      "  instruction pages give that year's figures.\n"
      "\n"
      "Environment:\n"
      "  VELMORA_RULES    the rules (" +
      AskedRuleSetNames() +
      ") when neither --rules\n"
      "                   nor the plan file names them\n"
      "  VELMORA_PRINTER  the printer when --printer is not given; without either, the\n"
      "                   report goes to the CUPS default destination, if there is one\n"
      "  VELMORA_PRINTER_TIMEOUT\n"
      "                   the seconds a printing step may wait without progress before\n"
      "                   it reports \"Check your printer\" (10 by default)\n"
      "  NO_COLOR         when set, the screen shows no colours\n";
  return text;
}

const std::string& VersionText() {
  static const std::string text = "velmora " VELMORA_VERSION
                                  "\n"
                                  "Copyright (c) 2026 The Velmora developers\n"
                                  "MIT License: see the file LICENSE.\n";
  return text;
}

std::string PrinterDestination(const Options& options, const char* environmentValue) {
  if (options.printer) return *options.printer;
  return environmentValue != nullptr ? environmentValue : "";
}

std::string PrinterSource(const Options& options) {
  return options.printer ? "--printer" : "VELMORA_PRINTER";
}

}  // namespace velmora
