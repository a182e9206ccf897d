#include "engine/calculation.h"
#include "print/file_printer.h"
#include "print/flaky_device.h"
#include "print/print_report.h"
#include "print/temp_folder.h"
#include "results/report_lines.h"
#include "results/results_fixture.h"

namespace velmora {
namespace {

using ui::Key;

std::string Joined(const std::vector<std::string>& lines, size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text += lines[i] + "\n";
  return text;
}

// Giving up a report in the middle of a line, then printing again: the paper shows the
// broken start, and the new report complete from a fresh line.
TEST_F(ResultsTest, ReportGivenUpMidLineLeavesTheNextReportWhole) {
  TempFolder folder;
  const std::string path = folder / "printer.out";
  std::deque<Step> steps(10, Step{kAll});
  steps.push_back({5});
  steps.push_back({0, EIO});
  FilePrinter filePrinter(path, FlakyDevice(steps));
  Session session(kit, filePrinter);
  session.plan = s.plan;
  RunCalculation(session.plan);
  const std::vector<std::string> lines = ReportLines(session.plan);

  term.Press(Key::Enter).Press(Key::Esc);
  EXPECT_THROW(PrintReport(session), PrintAbandoned);
  EXPECT_EQ(FileText(path), Joined(lines, 10) + lines[10].substr(0, 5));

  term.Press(Key::Enter);
  PrintReport(session);
  EXPECT_EQ(FileText(path),
            Joined(lines, 10) + lines[10].substr(0, 5) + "\n" + Joined(lines, lines.size()));
}

}  // namespace
}  // namespace velmora
