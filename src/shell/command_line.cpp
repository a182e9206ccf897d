#include "shell/command_line.h"

#include <string_view>

#include "ui/quoted_text.h"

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
    if (options_.printer && options_.mode != RunMode::kInteractive)
      return std::string(
          "--printer is for printing from the menu; --report and --csv write to "
          "standard output");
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
    for (const ValueOption& option : kValueOptions) {
      if (arg == option.name) return SetValue(option, NextValue());
      if (arg.starts_with(std::string(option.name) + "="))
        return SetValue(option, arg.substr(option.name.size() + 1));
    }
    if (arg.starts_with("-")) return "unknown option " + ui::QuotedText(arg);
    return "unexpected argument " + ui::QuotedText(arg);
  }

  std::optional<std::string> SetMode(RunMode mode) {
    if (options_.mode != RunMode::kInteractive && options_.mode != mode)
      return std::string("--report and --csv cannot be used together");
    options_.mode = mode;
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
};

}  // namespace

std::variant<Options, std::string> ParseCommandLine(const std::vector<std::string>& args) {
  return Parser(args).Run();
}

const std::string& UsageText() {
  static const std::string text =
      "Usage: velmora [--plan FILE] [--printer DEST]\n"
      "       velmora --report [--plan FILE]\n"
      "       velmora --csv [--plan FILE]\n"
      "       velmora --help | --version\n"
      "\n"
      "Compares starting Social Security retirement benefits at the normal retirement\n"
      "age with starting them at another age from 62 to 70.\n"
      "\n"
      "Options:\n"
      "  --plan FILE     start from the inputs of a plan file (JSON) instead of the\n"
      "                  defaults\n"
      "  --printer DEST  where Results / Print sends the report: lp (the CUPS default\n"
      "                  destination), lp:QUEUE (that CUPS queue), or a path: a device\n"
      "                  such as /dev/usb/lp0, or a file each report is appended to\n"
      "  --report        write the printed report to standard output and exit\n"
      "  --csv           write the comparison table as CSV to standard output and exit\n"
      "  -h, --help      show this help and exit\n"
      "  --version       show the version and exit\n"
      "\n"
      "Environment:\n"
      "  VELMORA_PRINTER  the printer when --printer is not given; without either, the\n"
      "                   report goes to the CUPS default destination, if there is one\n"
      "  VELMORA_PRINTER_TIMEOUT\n"
      "                   the seconds a printing step may wait without progress before\n"
      "                   it reports \"Check your printer\" (10 by default)\n"
      "  NO_COLOR         when set, the screen shows no colours\n";
  return text;
}

const std::string& VersionText() {
  static const std::string text = "velmora " VELMORA_VERSION "\n";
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
