#include "shell/chart_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "results/chart_lines.h"
#include "results/chart_svg.h"
#include "results/quiet_write.h"

namespace velmora {
namespace {

// The permissions a newly created file gets under the current umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// An empty text on success, else why the file could not be written.
std::string WriteReplacing(const std::string& path, const std::string& text) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return std::strerror(errno);
  const bool written =
      fchmod(fd, NewFileMode()) == 0 && WriteAllQuietly(fd, text) && fsync(fd) == 0;
  const int writeError = errno;
  if (close(fd) != 0 && written) {
    const int closeError = errno;
    unlink(temp.c_str());
    return std::strerror(closeError);
  }
  if (!written || rename(temp.c_str(), path.c_str()) != 0) {
    const int error = written ? errno : writeError;
    unlink(temp.c_str());
    return std::strerror(error);
  }
  return "";
}

}  // namespace

int WriteChartFile(const Plan& plan, const std::string& path, std::ostream& out,
                   std::ostream& err) {
  const std::string svg = ChartSvg(ComputeChartLines(plan));
  if (path == "-") {
    out << svg;
    out.flush();
    if (out) return 0;
    err << "velmora: the output could not be written\n";
    return 1;
  }
  const std::string problem = WriteReplacing(path, svg);
  if (problem.empty()) return 0;
  err << "velmora: " << path << ": cannot be written: " << problem << "\n";
  return 1;
}

}  // namespace velmora
