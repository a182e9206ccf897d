#pragma once
// A printer that is a path: a device such as /dev/usb/lp0, a FIFO, or a regular file to
// which every report is appended.

#include <string>
#include <string_view>

#include "print/printer.h"
#include "print/quiet_write.h"

namespace velmora {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path, WriteFunction write = WriteQuietly);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  // Opens the path at the first line of a report (a missing regular file is created in
  // an existing folder, a missing device in /dev is not) and writes the line. After a failure the
  // caller repeats the same line, and only the part the failure left unwritten goes out.
  void PrintLine(std::string_view line) override;
  // Closes the path.
  void EndReport() override;
  void AbandonReport() override;
  std::string Destination() const override;

 private:
  void Open(StepClock& clock);
  void WritePending(StepClock& clock);
  void Close();

  std::string path_;
  WriteFunction write_;
  int fd_ = -1;
  std::string pending_;      // the line being written, with its line end
  size_t written_ = 0;       // how much of pending_ is out
  bool lineBroken_ = false;  // a given-up report left a line without its end
};

}  // namespace velmora
