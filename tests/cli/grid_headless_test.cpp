// The decision grid's CSV against the comparison CSV: every cell must be the final
// accumulated difference of the plan file that has that start age and life expectancy.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/headless.h"
#include "cli/memory_file.h"
#include "cli/plan_file.h"
#include "engine/calculation.h"
#include "views/decision_grid.h"
#include "views/grid_text.h"

namespace velmora {
namespace {

using nlohmann::json;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline doesn't report an empty part after a final separator, so it is added here: "a,b,"
  // gives "a", "b" and "". Text ending in a newline thus has an empty last line, which GridCells
  // and LastCumulative count on. Empty text gives no parts at all.
  if (!text.empty() && text.back() == separator) parts.push_back("");
  return parts;
}

// Sends the JSON through the plan file reader, so tests meet the same checks and defaults as a
// file would. If it is refused, the failure is recorded with the message and std::get then throws,
// which ends the test.
Plan FromJson(const json& document) {
  std::variant<Plan, std::string> loaded = ReadPlanText(document.dump(), "plan.json");
  EXPECT_TRUE(std::holds_alternative<Plan>(loaded)) << std::get<std::string>(loaded);
  return std::get<Plan>(loaded);
}

// The plan file as a user would write it for another start age and life expectancy:
// income entries only up to that life expectancy.
json WithAges(json document, int startAge, int life) {
  document["retirementAge"] = startAge;
  document["lifeExpectancy"] = life;
  for (const char* table : {"earnedIncome", "otherIncome", "deduction"}) {
    if (!document.contains(table)) continue;
    json kept = json::object();
    // JSON keys are text, so the age is converted before it is compared. Entries to keep go into a
    // new object, which avoids erasing from the table while walking through it.
    for (const auto& [age, amount] : document[table].items())
      if (std::stoi(age) <= life) kept[age] = amount;
    document[table] = kept;
  }
  return document;
}

// The two figures stay as the text in the CSV, so they are compared exactly as written. An empty
// crossover means there is none.
struct CsvCell {
  int life, startAge;
  std::string final, crossover;
  bool best;
};

std::vector<CsvCell> GridCells(const Plan& plan) {
  const std::vector<std::string> lines = Split(GridCsv(ComputeDecisionGrid(plan)), '\n');
  EXPECT_EQ(lines.front(), "lifeExpectancy,startAge,finalCumulativeWithInterest,crossoverAge,best");
  std::vector<CsvCell> cells;
  // Starts after the heading and stops before the empty part that follows the last line end.
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::vector<std::string> f = Split(lines[i], ',');
    EXPECT_EQ(f.size(), 5u) << lines[i];
    // The expectation above doesn't stop the function, so a malformed line is skipped before its
    // fields are indexed.
    if (f.size() != 5) continue;
    cells.push_back({std::stoi(f[0]), std::stoi(f[1]), f[2], f[3], f[4] == "1"});
  }
  EXPECT_TRUE(lines.back().empty()) << "the CSV ends with a line end";
  return cells;
}

// The accumulated difference with interest at every calculated age: the CSV's column,
// and the ages after both lives, where interest alone can still turn it.
std::map<int, float> CumulativeByAge(Plan plan) {
  RunCalculation(plan);
  std::map<int, float> values;
  for (int age = 1; age <= 150; ++age) values[age] = plan.tables.cumulativeWithInterest[age];
  return values;
}

// What the summary calls the breakeven and a late start's catch-up, read off the column.
std::string CrossoverOf(const std::map<int, float>& values, int startAge, int normalAge) {
  // An early start crosses at the first age where the difference falls below zero. A late start
  // must first be behind and then reach zero again, so zeros before the first negative value don't
  // count. With a normal age of 66, a start at 70 and values of 0 at 65, -20 at 66 and 3 at 78,
  // the answer is "78". The map runs in order of age, which this relies on.
  if (startAge == normalAge) return "";
  bool behind = false;
  for (const auto& [age, value] : values) {
    if (startAge < normalAge && value < 0) return std::to_string(age);
    if (startAge > normalAge && value < 0) behind = true;
    if (startAge > normalAge && value >= 0 && behind) return std::to_string(age);
  }
  return "";
}

std::string LastCumulative(const Plan& plan) {
  const std::vector<std::string> lines = Split(ComparisonCsv(plan), '\n');
  // The last part is the empty one after the final line end, so the last age is at size - 2.
  return Split(lines[lines.size() - 2], ',').back();
}

// Several entries lie beyond the shorter life expectancies of the grid, so WithAges has something
// to drop. For a life of 70 the entries at 72, 75 and 78 go.
const json kMarried = json::parse(R"({
  "currentAge": 62, "retirementAge": 63, "lifeExpectancy": 80,
  "spouseAge": 58, "spouseRetirementAge": 63, "spouseLifeExpectancy": 92,
  "monthlyBenefit": 1875, "interestRate": 4.5, "inflationRate": 2.5, "colaRate": 3.25,
  "earnedIncome": {"62": 48000, "63": 30000.5, "64": 12000, "70": 9000},
  "otherIncome": {"62": 6000, "66": 6000, "72": 18000, "78": 22000.25},
  "deduction": {"62": 14000, "75": 16000}})");
// A current age of 64 shortens the grid: no start before 64 and no life below 65.
const json kSingleAt64 = json::parse(R"({
  "currentAge": 64, "retirementAge": 66, "lifeExpectancy": 88, "monthlyBenefit": 2400,
  "interestRate": 2, "inflationRate": 3, "colaRate": 2,
  "otherIncome": {"64": 30000, "80": 40000}})");

TEST(GridHeadlessTest, EveryCellIsTheFinalDifferenceOfThatPlansCsv) {
  for (const json& document : {kMarried, kSingleAt64}) {
    const Plan plan = FromJson(document);
    const std::vector<CsvCell> cells = GridCells(plan);
    const int firstStart = std::max(62, document["currentAge"].get<int>());
    // A start must come before the life ends, so the first rows are shorter. From age 64 the rows
    // for 65 to 70 hold 1 to 6 cells and the 29 rows from 71 to 99 hold 7, which makes 224. From
    // age 62 it is 297.
    size_t expectedCount = 0;
    for (int life = std::max(63, document["currentAge"].get<int>() + 1); life <= 99; ++life)
      for (int s = firstStart; s <= 70 && s < life; ++s) ++expectedCount;
    ASSERT_EQ(cells.size(), expectedCount) << document;
    // The JSON doesn't give this age, so it is taken from the inputs of the computed grid.
    const int normalAge = ComputeDecisionGrid(plan).inputs.normalRetirementAge;
    for (const CsvCell& cell : cells) {
      // Each cell gets a plan read and calculated afresh, so the grid is checked against a
      // separate run of the same figures.
      const Plan variant = FromJson(WithAges(document, cell.startAge, cell.life));
      EXPECT_EQ(cell.final, LastCumulative(variant)) << cell.life << " " << cell.startAge;
      EXPECT_EQ(cell.crossover, CrossoverOf(CumulativeByAge(variant), cell.startAge, normalAge))
          << cell.life << " " << cell.startAge;
    }
  }
}

TEST(GridHeadlessTest, TheBestMarkIsTheRowsLargestCellAndTheEarliestOnATie) {
  json flat = kMarried;
  flat["monthlyBenefit"] = 0;  // every start age gives the same: nothing
  for (const json& document : {kMarried, kSingleAt64, flat}) {
    std::map<int, std::vector<CsvCell>> rows;
    for (const CsvCell& cell : GridCells(FromJson(document))) rows[cell.life].push_back(cell);
    for (const auto& [life, row] : rows) {
      // Only a strictly larger value replaces the first cell, so a tie stays with the earlier
      // start. This needs the CSV to list the start ages of a row in rising order, which the
      // grouping above preserves.
      const CsvCell* best = &row.front();
      for (const CsvCell& cell : row)
        if (std::stof(cell.final) > std::stof(best->final)) best = &cell;
      // Cells are told apart by address, so exactly one cell of the row may carry the mark even
      // when others hold the same figure.
      for (const CsvCell& cell : row)
        EXPECT_EQ(cell.best, &cell == best) << "life " << life << ", start " << cell.startAge;
    }
  }
  // Here all cells of a row tie, so the mark has to be at 62, the first start age in every row of
  // this plan.
  for (const CsvCell& cell : GridCells(FromJson(flat)))
    EXPECT_EQ(cell.best, cell.startAge == 62) << cell.life << " " << cell.startAge;
}

TEST(GridHeadlessTest, TheStartAgeTableIsTheGridRowOfThePlansOwnLifeExpectancy) {
  const Plan plan = FromJson(kMarried);
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  for (const CsvCell& cell : GridCells(plan)) {
    // 80 is the life expectancy in kMarried, and the two must change together.
    if (cell.life != 80) continue;
    // The outcomes are stored from the first start age on, so with 62 as the first, a start at 65
    // is at index 3.
    const StartAgeOutcome& outcome = grid.startAges[cell.startAge - grid.firstStartAge];
    EXPECT_EQ(cell.crossover, outcome.crossoverAge ? std::to_string(*outcome.crossoverAge) : "");
  }
}

TEST(GridHeadlessTest, GridModesWriteTheGridOfThePlan) {
  const Plan plan = FromJson(kSingleAt64);
  for (const RunMode mode : {RunMode::kGrid, RunMode::kGridCsv}) {
    MemoryFile out, err;
    EXPECT_EQ(WriteHeadless(mode, plan, out, err), 0);
    const DecisionGrid grid = ComputeDecisionGrid(plan);
    // The output has to match the view's own text exactly, with nothing added before or after it.
    EXPECT_EQ(out.str(), mode == RunMode::kGrid ? GridText(grid) : GridCsv(grid));
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace velmora
