#pragma once
// A printer behind the CUPS spooler: the report is collected and handed to `lp` as one
// job when it is complete.

#include <optional>
#include <string>
#include <string_view>

#include "print/printer.h"

namespace velmora {

class LpPrinter : public Printer {
 public:
  // Without a queue, lp sends the job to CUPS's default destination. The queue name
  // must already have passed QueueNameProblem.
  explicit LpPrinter(std::optional<std::string> queue);

  void PrintLine(std::string_view line) override;
  // Hands the whole report to lp and waits for it. When lp cannot be started or refuses
  // the job the report is kept, and a repeated call submits it once more, whole.
  void EndReport() override;
  void AbandonReport() override;
  std::string Destination() const override;

 private:
  std::optional<std::string> queue_;
  std::string report_;
};

// Why a queue name cannot be handed to lp, or nothing when it can: it must be a plain
// CUPS name that lp cannot mistake for an option or an instance.
std::optional<std::string> QueueNameProblem(std::string_view queue);

}  // namespace velmora
