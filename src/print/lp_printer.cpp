#include "print/lp_printer.h"

#include <utility>
#include <vector>

#include "print/child_process.h"
#include "print/printer_error.h"
#include "text/quoted_text.h"

namespace velmora {

LpPrinter::LpPrinter(std::optional<std::string> queue) : queue_(std::move(queue)) {}

void LpPrinter::PrintLine(std::string_view line) {
  report_.append(line);
  report_ += '\n';
}

void LpPrinter::EndReport() {
  // -s keeps lp from announcing the job id.
  std::vector<std::string> args{"lp", "-s"};
  if (queue_) args.insert(args.end(), {"-d", *queue_});
  if (!RunWithInput(args, report_, patience())) throw PrinterError{PrinterCondition::kNotAvailable};
  report_.clear();
}

std::string LpPrinter::Destination() const {
  return queue_ ? "the printer " + text::QuotedText(*queue_) : "the default printer";
}

void LpPrinter::AbandonReport() {
  report_.clear();
}

std::optional<std::string> QueueNameProblem(std::string_view queue) {
  constexpr size_t kLongest = 127;
  constexpr std::string_view kForbidden = "/\\?'\"#";
  if (queue.empty()) return "the queue name is empty";
  if (queue.size() > kLongest) return "the queue name is longer than 127 characters";
  if (queue.front() == '-') return "the queue name must not start with '-'";
  for (const char c : queue) {
    const bool printable = c > ' ' && c < 127;
    if (!printable || kForbidden.find(c) != std::string_view::npos)
      return "the queue name may hold no blanks, control characters or any of / \\ ? ' \" #";
  }
  return std::nullopt;
}

}  // namespace velmora
