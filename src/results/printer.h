#pragma once
// Where a printed report goes. Each call is one output step: it either completes or
// throws PrinterError, and a repeated call after a failure carries on with what the
// failed call left unwritten, so no line is lost or doubled.

#include <string_view>

namespace velmora {

class Printer {
 public:
  virtual ~Printer() = default;
  // One report line; the printer adds the line end.
  virtual void PrintLine(std::string_view line) = 0;
  // The report is complete: a spooling printer hands it on here.
  virtual void EndReport() = 0;
  // The user gave the report up after a failed step: whatever the printer still holds
  // of it is dropped, so the next report starts afresh.
  virtual void AbandonReport() {}
};

}  // namespace velmora
