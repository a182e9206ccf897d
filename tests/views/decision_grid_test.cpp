#include "views/decision_grid.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/headless.h"
#include "engine/calculation.h"
#include "engine/plan_fixture.h"
#include "entry/income_tax_screen.h"
#include "plan/rounding.h"
#include "views/grid_text.h"

namespace velmora {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Plan WorkerAt(int16_t currentAge, int16_t life) {
  Plan plan = StartUpPlan();
  plan.inputs.currentAge = currentAge;
  plan.inputs.retirementAge = std::max<int16_t>(65, currentAge);
  plan.inputs.lifeExpectancy = life;
  return plan;
}

TEST(DecisionGridTest, CoversTheStartAgesAndLifeExpectanciesTheInputsAllow) {
  const struct {
    int16_t currentAge;
    int16_t firstStart, firstLife;
  } cases[] = {{62, 62, 63}, {40, 62, 63}, {64, 64, 65}, {65, 65, 66}};
  for (const auto& c : cases) {
    const DecisionGrid grid = ComputeDecisionGrid(WorkerAt(c.currentAge, 85));
    EXPECT_EQ(grid.firstStartAge, c.firstStart);
    ASSERT_EQ(grid.rows.size(), static_cast<size_t>(99 - c.firstLife + 1));
    EXPECT_EQ(grid.startAges.size(), static_cast<size_t>(70 - c.firstStart + 1));
    for (const GridRow& row : grid.rows)
      for (int16_t s = 62; s <= 70; ++s)
        EXPECT_EQ(row.cells[s - 62].has_value(), s >= c.firstStart && s < row.lifeExpectancy)
            << "current age " << c.currentAge << ", life " << row.lifeExpectancy << ", start " << s;
    EXPECT_EQ(grid.rows.front().lifeExpectancy, c.firstLife);
  }
}

TEST(DecisionGridTest, EachCellIsAFullCalculationWithThatStartAgeAndLifeExpectancy) {
  const Plan plan = EarlyStartPlan(true);
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  for (const GridRow& row : grid.rows) {
    for (int16_t s = 62; s < row.lifeExpectancy && s <= 70; ++s) {
      Plan alone = plan;
      alone.inputs.retirementAge = s;
      alone.inputs.lifeExpectancy = row.lifeExpectancy;
      RunCalculation(alone);
      const GridCell& cell = *row.cells[s - 62];
      EXPECT_EQ(cell.finalCumulativeWithInterest,
                alone.tables.cumulativeWithInterest[LastTableAge(alone.inputs)])
          << row.lifeExpectancy << " " << s;
    }
  }
}

TEST(DecisionGridTest, TheStartAgeTableGivesTheMonthlyFiguresOfEachStart) {
  const DecisionGrid grid = ComputeDecisionGrid(WorkerAt(62, 68));
  const struct {
    int16_t startAge;
    bool allowed;
    float monthly;
    int16_t change;
    std::optional<int16_t> crossover;
  } cases[] = {
      {62, true, 800, -200, std::nullopt},  // still ahead at 68
      {64, true, 934, -66, std::nullopt},  {65, true, 1000, 0, std::nullopt},
      {67, true, 1100, 100, std::nullopt}, {68, false, 0, 0, std::nullopt},
      {70, false, 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const StartAgeOutcome& outcome = grid.startAges[c.startAge - 62];
    EXPECT_EQ(outcome.startAge, c.startAge);
    EXPECT_EQ(outcome.beforeLifeExpectancy, c.allowed) << c.startAge;
    EXPECT_EQ(outcome.firstYearMonthly, c.monthly) << c.startAge;
    EXPECT_EQ(outcome.reductionOrCredit, c.change) << c.startAge;
    EXPECT_EQ(outcome.crossoverAge, c.crossover) << c.startAge;
  }
  EXPECT_EQ(ComputeDecisionGrid(EarlyStartPlan(false)).startAges[0].crossoverAge, 79);
  // One year of real growth, on the worker's own benefit only.
  Plan growing = EarlyStartPlan(true);
  growing.inputs.colaRate = 4;
  const float yearly = TruncateTowardZero(static_cast<float>(12 * 800 * (1.04f / 1.03f)));
  EXPECT_EQ(ComputeDecisionGrid(growing).startAges[0].firstYearMonthly, yearly / 12);
  EXPECT_EQ(grid.inputs.normalRetirementAge, 65);
  EXPECT_EQ(grid.inputs.retirementAge, 65);
}

TEST(DecisionGridTest, YearsPastThePlansLifeExpectancyGetTheStandardDeduction) {
  // Benefits this large are taxed, so the deduction of the added years counts.
  Plan plan = EarlyStartPlan(false);
  plan.inputs.monthlyBenefit = 9999;
  plan.inputs.lifeExpectancy = 70;
  ApplyDeductionFloors(plan);
  Plan longer = plan;
  longer.inputs.lifeExpectancy = 85;
  Plan unfloored = longer;
  ApplyDeductionFloors(longer);
  const GridCell cell = *ComputeDecisionGrid(plan).rows[85 - 63].cells[0];
  RunCalculation(longer);
  RunCalculation(unfloored);
  EXPECT_EQ(cell.finalCumulativeWithInterest, longer.tables.cumulativeWithInterest[85]);
  EXPECT_NE(cell.finalCumulativeWithInterest, unfloored.tables.cumulativeWithInterest[85]);
}

TEST(DecisionGridTest, TextStaysWithin80ColumnsAndMarksOneBestStartAgePerRow) {
  Plan huge = EarlyStartPlan(true);
  huge.inputs.monthlyBenefit = 9999;
  huge.inputs.interestRate = 40;
  Plan late = WorkerAt(65, 70);
  for (const Plan& plan : {StartUpPlan(), EarlyStartPlan(true), huge, late}) {
    const DecisionGrid grid = ComputeDecisionGrid(plan);
    const std::vector<std::string> lines = Lines(GridText(grid));
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 80u) << line;
      EXPECT_FALSE(line.ends_with(" ")) << line;
    }
    const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("Life ");
    });
    ASSERT_LT(static_cast<size_t>(lines.end() - header), lines.size());
    for (size_t i = 0; i < grid.rows.size(); ++i) {
      const std::string& line = header[1 + i];
      EXPECT_EQ(std::stoi(line.substr(0, 4)), grid.rows[i].lifeExpectancy) << line;
      EXPECT_EQ(std::count(line.begin(), line.end(), '*'), 1) << line;
    }
  }
}

TEST(DecisionGridTest, TextShowsTheRuleSetTheCellsInDollarsAndTheReading) {
  const std::string text = GridText(ComputeDecisionGrid(StartUpPlan()));
  EXPECT_TRUE(text.starts_with("Velmora decision grid, rules of 1994\n")) << text;
  EXPECT_NE(text.find("   62          800              -200          79\n"), std::string::npos);
  EXPECT_NE(text.find("   65         1000                 0               full retirement age\n"),
            std::string::npos);
  EXPECT_NE(text.find("in\ndollars,"), std::string::npos) << text;
  EXPECT_NE(
      text.find("  99  -68592  -42428  -19374       0    6510   10956   13392   13872*  12450\n"),
      std::string::npos)
      << text;
  EXPECT_NE(text.find("Reading: start at 62 if you live to 76 or less, at 63 from 77 to 78,"),
            std::string::npos)
      << text;
  Plan owing = StartUpPlan();
  owing.inputs.monthlyBenefit = -500;
  EXPECT_NE(GridText(ComputeDecisionGrid(owing)).find("worker 62, -$500 a month"),
            std::string::npos);
  for (const RuleSetData& rules : AllRuleSets()) {
    Plan later = StartUpPlan();
    UseRuleSet(later, rules.rules);
    EXPECT_TRUE(
        GridText(ComputeDecisionGrid(later))
            .starts_with("Velmora decision grid, rules of " + std::string(rules.name) + "\n"))
        << rules.name;
  }
}

TEST(DecisionGridTest, LargeAmountsAreShownInThousands) {
  Plan huge = EarlyStartPlan(true);
  huge.inputs.monthlyBenefit = 9999;
  const std::string text = GridText(ComputeDecisionGrid(huge));
  EXPECT_NE(text.find("thousands of dollars"), std::string::npos) << text;
}

}  // namespace
}  // namespace velmora
