#pragma once
// Where a printed report goes. Each call is one output step: it either completes or
// throws PrinterError (or PrintAbandoned, when the user gives up while it waits), and a
// repeated call after a failure carries on with what the
// failed call left unwritten, so no line is lost or doubled.

#include <string>
#include <string_view>
#include <utility>

#include "print/step_clock.h"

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
  // Where a finished report went, for the words "Printed to ...".
  virtual std::string Destination() const { return "the printer"; }

  // How long a step may wait without progress, and how the user gives it up meanwhile.
  void SetPatience(Patience patience) { patience_ = std::move(patience); }
  const Patience& patience() const { return patience_; }

 private:
  Patience patience_;
};

}  // namespace velmora
