#pragma once
// The program's arguments: which way it runs, and with what plan and printer.

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora {

enum class RunMode { kInteractive, kReport, kCsv, kHelp, kVersion };

struct Options {
  RunMode mode = RunMode::kInteractive;
  std::optional<std::string> planFile;
  std::optional<std::string> printer;
};

// The arguments after the program name; an unknown option, a missing value or a
// combination that makes no sense gives the message to show above the usage.
std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& args);

// Every option and environment variable, for --help and after a usage error.
const std::string& UsageText();

const std::string& VersionText();

// The printer that --printer names, else the one of VELMORA_PRINTER (its value passed
// in, or null when unset); empty for the CUPS default.
std::string PrinterDestination(const Options& options, const char* environmentValue);

// Where the printer destination came from, for messages: "--printer" or "VELMORA_PRINTER".
std::string PrinterSource(const Options& options);

}  // namespace velmora
