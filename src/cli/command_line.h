#pragma once
// The program's arguments: which way it runs, and with what plan and printer.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/rule_set.h"

namespace velmora {

enum class RunMode {
  kInteractive,
  kReport,
  kCsv,
  kHelp,
  kVersion,
  kGrid,
  kGridCsv,
  kChart,
  kOdds,
  kOddsCsv,
  kExplain
};

struct Options {
  RunMode mode = RunMode::kInteractive;
  std::optional<std::string> planFile;  // "-" for standard input
  std::optional<std::string> printer;
  // The rules --rules names; without it, the plan file's, else VELMORA_RULES's, else 1994.
  std::optional<RuleSet> rules;
  std::optional<std::string> chartFile;  // "-" for standard output
  std::optional<std::string> saveFile;
  // The earnings record the monthly benefit comes from ("-" for standard input).
  std::optional<std::string> earningsFile;
  // The spouse's earnings record, which gives the spouse's own benefit.
  std::optional<std::string> spouseEarningsFile;
};

// The arguments after the program name; an unknown option, a missing value or a
// combination that makes no sense gives the one line that names the mistake.
std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& args);

// Every option and environment variable, for --help.
const std::string& UsageText();

// What a usage error says after the line that names the mistake.
inline constexpr const char* kTryHelp = "Try 'velmora --help'.";

const std::string& VersionText();

// The printer that --printer names, else the one of VELMORA_PRINTER (its value passed
// in, or null when unset); empty for the CUPS default.
std::string PrinterDestination(const Options& options, const char* environmentValue);

// Where the printer destination came from, for messages: "--printer" or "VELMORA_PRINTER".
std::string PrinterSource(const Options& options);

}  // namespace velmora
