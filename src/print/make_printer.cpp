#include "print/make_printer.h"

#include "print/default_printer.h"
#include "print/file_printer.h"
#include "print/lp_printer.h"
#include "text/quoted_text.h"

namespace velmora {

bool PrinterIsPath(const std::string& destination) {
  return !destination.empty() && destination != "lp" && !destination.starts_with("lp:");
}

std::unique_ptr<Printer> MakePrinter(const std::string& destination) {
  if (PrinterIsPath(destination)) return std::make_unique<FilePrinter>(destination);
  if (destination.empty()) return std::make_unique<DefaultPrinter>();
  if (destination == "lp") return std::make_unique<LpPrinter>(std::nullopt);
  const std::string queue = destination.substr(3);  // after "lp:"
  if (const std::optional<std::string> problem = QueueNameProblem(queue))
    throw std::invalid_argument("printer " + text::QuotedText(destination) + ": " + *problem);
  return std::make_unique<LpPrinter>(queue);
}

}  // namespace velmora
