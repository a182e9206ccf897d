#include "cli/chart_file.h"

#include "cli/headless.h"
#include "cli/output_target.h"
#include "text/quoted_text.h"
#include "views/chart_lines.h"
#include "views/chart_svg.h"

namespace velmora {

int WriteChartFile(const Plan& plan, const std::string& path, std::FILE* out, std::FILE* err) {
  if (path != "-") {
    if (const std::optional<std::string> problem = OutputTargetProblem(path)) {
      std::fprintf(err, "velmora: --chart %s: %s\n", text::EscapedText(path).c_str(),
                   problem->c_str());
      return 2;
    }
  }
  const ChartLines lines = ComputeChartLines(plan);
  if (lines.outOfRange) {
    std::fprintf(err, "velmora: %s\n", RunOutOfRangeMessage(*lines.outOfRange).c_str());
    return 1;
  }
  const std::string svg = ChartSvg(lines);
  if (path == "-") return WriteOutput(svg, out, err);
  const std::optional<std::string> problem = WriteOutputFile(path, svg);
  if (!problem) return 0;
  std::fprintf(err, "velmora: %s: cannot be written: %s\n", text::EscapedText(path).c_str(),
               problem->c_str());
  return 1;
}

}  // namespace velmora
