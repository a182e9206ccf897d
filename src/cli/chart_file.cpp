#include "cli/chart_file.h"

#include "cli/headless.h"
#include "cli/output_target.h"
#include "ui/quoted_text.h"
#include "views/chart_lines.h"
#include "views/chart_svg.h"

namespace velmora {

int WriteChartFile(const Plan& plan, const std::string& path, std::ostream& out,
                   std::ostream& err) {
  if (path != "-") {
    if (const std::optional<std::string> problem = OutputTargetProblem(path)) {
      err << "velmora: --chart " << ui::EscapedText(path) << ": " << *problem << "\n";
      return 2;
    }
  }
  const ChartLines lines = ComputeChartLines(plan);
  if (lines.outOfRange) {
    err << "velmora: " << RunOutOfRangeMessage(*lines.outOfRange) << "\n";
    return 1;
  }
  const std::string svg = ChartSvg(lines);
  if (path == "-") return WriteOutput(svg, out, err);
  const std::optional<std::string> problem = WriteOutputFile(path, svg);
  if (!problem) return 0;
  err << "velmora: " << ui::EscapedText(path) << ": cannot be written: " << *problem << "\n";
  return 1;
}

}  // namespace velmora
