/*
 * Checks WriteChartFile, which draws a plan as SVG and writes it to a named file or, for "-", to
 * the output stream it is given. It returns 0 on success and 1 on failure, with the reason on the
 * error stream. MemoryFile stands in for both streams so that their text can be compared.
 */
#include "cli/chart_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/memory_file.h"
#include "print/temp_folder.h"
#include "views/chart_lines.h"
#include "views/chart_svg.h"

namespace velmora {
namespace {

TEST(ChartFileTest, WritesTheChartToTheFileOrToStandardOutput) {
  TempFolder folder;
  const Plan plan = StartUpPlan();
  const std::string chart = ChartSvg(ComputeChartLines(plan));
  MemoryFile out, err;
  // The old file holds over 65536 characters, so a shorter chart written over it without
  // truncation would leave a tail.
  WriteFile(folder / "chart.svg", "an earlier, longer file" + std::string(1 << 16, '.'));
  EXPECT_EQ(WriteChartFile(plan, folder / "chart.svg", out, err), 0);
  EXPECT_EQ(FileText(folder / "chart.svg"), chart);
  EXPECT_EQ(out.str(), "");
  struct stat info {};
  ASSERT_EQ(stat((folder / "chart.svg").c_str(), &info), 0);
  // umask can only be read by setting it, so it is put back at once. With a mask of 022 the
  // expected mode is 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
  EXPECT_EQ(WriteChartFile(plan, "-", out, err), 0);
  EXPECT_EQ(out.str(), chart);
  EXPECT_EQ(err.str(), "");
}

TEST(ChartFileTest, AFailedWriteSaysWhyAndLeavesNothingBehind) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "taken.svg");
  // The first path fails for want of its folder, the second because a directory already has that
  // name.
  for (const std::string& path : {folder / "missing/chart.svg", folder / "taken.svg"}) {
    MemoryFile out, err;
    EXPECT_EQ(WriteChartFile(StartUpPlan(), path, out, err), 1) << path;
    EXPECT_TRUE(err.str().starts_with("velmora: " + path + ": cannot be written: ")) << err.str();
  }
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename(), "taken.svg");
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
  MemoryFile err;
  // /dev/full opens normally but refuses data with ENOSPC. Because stdio buffers, the error may
  // only show when the stream is flushed.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(WriteChartFile(StartUpPlan(), "-", full, err), 1);
  std::fclose(full);
  EXPECT_EQ(err.str(), "velmora: the output could not be written: No space left on device\n");
}

TEST(ChartFileTest, FiguresBeyondAFloatDrawNothingAndNameTheRun) {
  TempFolder folder;
  Plan plan = StartUpPlan();
  plan.inputs.inflationRate = -99.9999f;
  plan.inputs.lifeExpectancy = 99;
  for (const std::string& path : {folder / "chart.svg", std::string("-")}) {
    MemoryFile out, err;
    EXPECT_EQ(WriteChartFile(plan, path, out, err), 1);
    EXPECT_EQ(err.str(),
              "velmora: these inputs give figures too large to compute, first baseBenefit at age "
              "70 with a start at 65 and a life expectancy of 99\n");
    // Nothing may be written before the figures are checked, neither here nor in the folder below.
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace velmora
