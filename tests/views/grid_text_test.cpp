// The grid's text and CSV on the crossovers of the starts: under current law an age within
// the lives or the words that none comes within them.

#include "views/grid_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/plan_fixture.h"
#include "plan/rule_set.h"
#include "views/decision_grid.h"

namespace velmora {
namespace {

// The lines of the start-age table, one for each start.
std::vector<std::string> StartLines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  bool inTable = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("  age ")) {
      inTable = true;
      continue;
    }
    if (inTable && !line.starts_with(" ")) break;
    if (inTable) lines.push_back(line);
  }
  return lines;
}

Plan Under2026(int16_t life) {
  Plan plan = Plan2026();
  plan.inputs.lifeExpectancy = life;
  plan.inputs.interestRate = 3;
  return plan;
}

TEST(GridTextTest, ACrossoverPastTheLivesReadsNeverWithinThem) {
  const Plan single = Under2026(72);
  Plan married = Under2026(72);
  MarrySpouse(married, 60, 62, 72);  // to the worker's 74
  // Late starts that catch up only at 118 or later, with the interest alone.
  const Plan shorter = Under2026(79);
  Plan longLived = Under2026(95);
  const struct {
    const char* what;
    const Plan* plan;
    const char* never;  // the words of a start without a crossover within the lives
    int agesAtLeast;    // starts with a crossover age within the lives
    int neverAtLeast;   // starts without one
  } cases[] = {
      {"single, to 72", &single, "never within your life", 0, 8},
      {"single, to 79", &shorter, "never within your life", 0, 3},
      {"married, to 72 and 74", &married, "never within either life", 0, 1},
      {"single, to 95", &longLived, "never within your life", 5, 0},
  };
  for (const auto& c : cases) {
    const DecisionGrid grid = ComputeDecisionGrid(*c.plan);
    const int lastAge = LastTableAge(grid.inputs);
    const std::vector<std::string> lines = StartLines(GridText(grid));
    ASSERT_EQ(lines.size(), grid.startAges.size()) << c.what;
    int ages = 0, nevers = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      const int start = grid.startAges[i].startAge;
      ASSERT_GE(line.size(), 40u) << line;
      const std::string crossover = line.substr(36);
      if (start == grid.inputs.normalRetirementAge) {
        EXPECT_TRUE(line.ends_with("               full retirement age")) << line;
      } else if (crossover == std::string("   ") + c.never) {
        ++nevers;  // beginning where the heading "Crossover" does, at column 40
      } else {
        ++ages;
        EXPECT_LE(std::stoi(crossover), lastAge) << c.what << ": " << line;
        EXPECT_EQ(line.size(), 48u) << line;  // right-aligned under the heading
      }
    }
    EXPECT_GE(ages, c.agesAtLeast) << c.what;
    EXPECT_GE(nevers, c.neverAtLeast) << c.what;
  }
}

// Built by hand: the start table of a late start at 68 caught up at 70 and behind again
// from 83, and its note; the same start without the later crossing has neither.
TEST(GridTextTest, AStartThatCrossesBackNamesTheLaterAgeAndTheTableSaysWhy) {
  DecisionGrid grid;
  grid.inputs = Under2026(85).inputs;
  grid.inputs.normalRetirementAge = 67;
  grid.firstStartAge = 68;
  grid.lastStartAge = 68;
  StartAgeOutcome start;
  start.startAge = 68;
  start.beforeLifeExpectancy = true;
  start.firstYearMonthly = 3278;
  start.reductionOrCredit = 242;
  start.crossoverAge = 70;
  start.laterCrossings = {{83, false}};
  grid.startAges = {start};
  const std::string note = "A start that changes sides again within the lives";
  const std::string text = GridText(grid, 80);
  EXPECT_EQ(StartLines(text).at(0), "   68         3278              +242   70, behind from 83");
  EXPECT_NE(text.find(note), std::string::npos) << text;
  grid.startAges[0].laterCrossings.clear();
  const std::string plain = GridText(grid, 80);
  EXPECT_EQ(StartLines(plain).at(0), "   68         3278              +242          70");
  EXPECT_EQ(plain.find(note), std::string::npos) << plain;
}

TEST(GridTextTest, TheCsvLeavesACrossoverPastTheLivesEmpty) {
  const DecisionGrid grid = ComputeDecisionGrid(Under2026(72));
  const std::string csv = GridCsv(grid);
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  ASSERT_EQ(line, "lifeExpectancy,startAge,finalCumulativeWithInterest,crossoverAge,best");
  int rows = 0;
  for (; std::getline(in, line); ++rows) {
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    if (line.ends_with(",")) fields.push_back("");
    ASSERT_EQ(fields.size(), 5u) << line;
    // The crossover of a cell is within the lives of its own row.
    if (!fields[3].empty()) {
      EXPECT_LE(std::stoi(fields[3]), std::stoi(fields[0])) << line;
    }
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace velmora
