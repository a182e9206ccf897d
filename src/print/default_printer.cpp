#include "print/default_printer.h"

#include "print/child_process.h"
#include "print/printer_error.h"

namespace velmora {

void DefaultPrinter::PrintLine(std::string_view line) {
  Spooler().PrintLine(line);
}

void DefaultPrinter::EndReport() {
  Spooler().EndReport();
  spooler_.reset();
}

void DefaultPrinter::AbandonReport() {
  spooler_.reset();
}

LpPrinter& DefaultPrinter::Spooler() {
  if (spooler_) return *spooler_;
  const bool found = IsOnPath("lp") && [this] {
    const std::optional<std::string> output = RunForOutput({"lpstat", "-d"}, patience());
    return output && ParseDefaultDestination(*output);
  }();
  if (!found) throw PrinterError{PrinterCondition::kNotAvailable};
  spooler_ = std::make_unique<LpPrinter>(std::nullopt);
  spooler_->SetPatience(patience());
  return *spooler_;
}

std::optional<std::string> ParseDefaultDestination(std::string_view lpstatOutput) {
  constexpr std::string_view kLead = "system default destination: ";
  const size_t start = lpstatOutput.find(kLead);
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view name = lpstatOutput.substr(start + kLead.size());
  name = name.substr(0, name.find_first_of("\r\n"));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  if (name.empty()) return std::nullopt;
  return std::string(name);
}

}  // namespace velmora
