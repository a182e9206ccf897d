#include "print/make_printer.h"

#include "print/default_printer.h"
#include "print/file_printer.h"
#include "print/lp_printer.h"
#include "ui/quoted_text.h"

namespace velmora {

std::unique_ptr<Printer> MakePrinter(const std::string& destination) {
  if (destination.empty()) return std::make_unique<DefaultPrinter>();
  if (destination == "lp") return std::make_unique<LpPrinter>(std::nullopt);
  if (destination.starts_with("lp:")) {
    const std::string queue = destination.substr(3);
    if (const std::optional<std::string> problem = QueueNameProblem(queue))
      throw std::invalid_argument("printer " + ui::QuotedText(destination) + ": " + *problem);
    return std::make_unique<LpPrinter>(queue);
  }
  return std::make_unique<FilePrinter>(destination);
}

}  // namespace velmora
