#pragma once
// The printer when none is named: CUPS's default destination, when there is one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "print/lp_printer.h"

namespace velmora {

// Asks CUPS afresh at the first step of every report, so that a printer set up while
// the program runs is found on the retry. Without lp or a default destination every
// output step fails with "printer not available".
class DefaultPrinter : public Printer {
 public:
  void PrintLine(std::string_view line) override;
  void EndReport() override;
  void AbandonReport() override;
  std::string Destination() const override { return "the default printer"; }

 private:
  LpPrinter& Spooler();
  std::unique_ptr<LpPrinter> spooler_;
};

// The destination named by the output of `lpstat -d` in the C locale.
std::optional<std::string> ParseDefaultDestination(std::string_view lpstatOutput);

}  // namespace velmora
