#include "cli/output_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "cli/output_target.h"
#include "print/make_printer.h"
#include "text/quoted_text.h"

namespace velmora {
namespace {

void AddFile(std::vector<NamedFile>& files, const std::string& name,
             const std::optional<std::string>& path) {
  if (path && *path != "-") files.push_back({name, *path});
}

// The same name, or the same plain file under another name or through a link. Two names
// of one device (/dev/stdin and /dev/stdout of a terminal) are not: writing to a device
// destroys nothing that is read from it.
bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat first;
  struct stat second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && S_ISREG(first.st_mode) &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::optional<std::string> ClashWith(const NamedFile& output,
                                     const std::vector<NamedFile>& inputs) {
  for (const NamedFile& input : inputs) {
    if (SameFile(output.path, input.path))
      return output.name + " and " + input.name + " name the same file, " +
             text::EscapedText(output.path) + "; an output must not be written into an input";
  }
  return std::nullopt;
}

// A terminal is the screen itself: a plan written to it would stand over the screens
// and never be redrawn.
bool IsTerminal(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool terminal = isatty(fd) == 1;
  close(fd);
  return terminal;
}

std::optional<std::string> SaveTargetProblem(const std::string& name, const std::string& path) {
  std::optional<std::string> problem = OutputTargetProblem(path);
  if (!problem && IsTerminal(path)) problem = "is a terminal; the plan would cover the screens";
  if (problem) return name + " " + text::EscapedText(path) + ": " + *problem;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SaveAsProblem(const std::string& path,
                                         const std::vector<NamedFile>& records) {
  const NamedFile output{"Save as", path};
  if (std::optional<std::string> problem = SaveTargetProblem(output.name, path)) return problem;
  return ClashWith(output, records);
}

std::optional<std::string> PrintToFileProblem(const std::string& path,
                                              const std::vector<NamedFile>& inputs) {
  return ClashWith({"Print to file", path}, inputs);
}

std::optional<std::string> OutputsProblem(const Options& options, const char* printerEnvironment) {
  std::vector<NamedFile> inputs;
  AddFile(inputs, "--earnings", options.earningsFile);
  AddFile(inputs, "--spouse-earnings", options.spouseEarningsFile);
  if (options.saveFile) {
    if (std::optional<std::string> problem = SaveTargetProblem("--save", *options.saveFile))
      return problem;
    if (std::optional<std::string> problem = ClashWith({"--save", *options.saveFile}, inputs))
      return problem;
  }
  AddFile(inputs, "--plan", options.planFile);
  if (options.chartFile && *options.chartFile != "-")
    return ClashWith({"--chart", *options.chartFile}, inputs);
  // Only the screens print.
  if (options.mode != RunMode::kInteractive) return std::nullopt;
  const std::string printer = PrinterDestination(options, printerEnvironment);
  if (!PrinterIsPath(printer)) return std::nullopt;
  AddFile(inputs, "--save", options.saveFile);
  return ClashWith({PrinterSource(options), printer}, inputs);
}

}  // namespace velmora
