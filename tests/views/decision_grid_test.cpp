#include "views/decision_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/headless.h"
#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "engine/plan_fixture.h"
#include "plan/rounding.h"
#include "plan/rule_set.h"
#include "results/figure_range.h"
#include "views/chart_lines.h"
#include "views/crossover.h"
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
    for (const GridRow& row : grid.rows) {
      ASSERT_EQ(row.cells.size(), grid.startAges.size());
      for (int16_t s = c.firstStart; s <= 70; ++s)
        EXPECT_EQ(row.cells[s - c.firstStart].has_value(), s < row.lifeExpectancy)
            << "current age " << c.currentAge << ", life " << row.lifeExpectancy << ", start " << s;
    }
    EXPECT_EQ(grid.rows.front().lifeExpectancy, c.firstLife);
  }
}

// A plan as its entries give it, and whether loading it applies the deduction floors, as
// a plan file does unless told not to.
struct EnteredPlan {
  Plan plan;
  bool floors = true;
};

// The plan loaded with that life expectancy: its entries, and its floors when it has them.
Plan Loaded(const EnteredPlan& entered, int16_t life) {
  Plan plan = entered.plan;
  plan.inputs.lifeExpectancy = life;
  if (entered.floors) ApplyDeductionFloors(plan);
  return plan;
}

Plan Loaded(const EnteredPlan& entered) {
  return Loaded(entered, entered.plan.inputs.lifeExpectancy);
}

// The plan of one cell, made the straightforward way. Under current law it is the plan
// loaded with that life expectancy and start, every income entry as given. The 1994 grid
// keeps the plan's income entries up to the cell's life expectancy, no income after the
// plan's own, and the standard deduction in the years the plan does not reach.
Plan CellPlan(const EnteredPlan& entered, int16_t startAge, int16_t life) {
  const Plan plan = Loaded(entered);
  Plan cell = IsCurrentLaw(plan.inputs.rules) ? Loaded(entered, life) : plan;
  cell.inputs.retirementAge = startAge;
  cell.inputs.retirementMonths = 0;
  cell.inputs.lifeExpectancy = life;
  if (!IsCurrentLaw(plan.inputs.rules)) {
    Plan floors = plan;
    floors.inputs.lifeExpectancy = 99;
    for (int age = plan.inputs.lifeExpectancy + 1; age <= 99; ++age)
      floors.tables.deduction[age] = 0;
    ApplyDeductionFloors(floors);
    for (int age = 62; age < kAgeTableSize; ++age) {
      const bool kept = age <= life && age <= plan.inputs.lifeExpectancy;
      cell.tables.earnedIncome[age] = kept ? plan.tables.earnedIncome[age] : 0;
      cell.tables.otherIncome[age] = kept ? plan.tables.otherIncome[age] : 0;
      cell.tables.deduction[age] = age > life ? 0
                                   : age <= plan.inputs.lifeExpectancy
                                       ? plan.tables.deduction[age]
                                       : floors.tables.deduction[age];
    }
  }
  RunCalculation(cell);
  return cell;
}

Plan CellPlan(const Plan& plan, int16_t startAge, int16_t life) {
  return CellPlan(EnteredPlan{plan, false}, startAge, life);
}

// Plans whose cells go through every path of the runs: single and married, the spouse
// younger or older and outliving the worker or not, incomes before and after the plan's
// life expectancy and so past the lives of many cells, the spouse's wages too under
// current law, early and late starts, with floors and without, under every rule set. The
// deductions entered are above every floor (an entry below a floor is not kept once it is
// raised to it).
std::vector<EnteredPlan> GridPlans() {
  std::vector<EnteredPlan> plans;
  for (RuleSet rules : {RuleSet::k1994, RuleSet::k2026, RuleSet::k2027}) {
    for (int variant = 0; variant < 8; ++variant) {
      EnteredPlan& entered = plans.emplace_back(EnteredPlan{EarlyStartPlan(variant % 4 != 0)});
      entered.floors = variant >= 4;
      Plan& plan = entered.plan;
      UseRuleSet(plan, rules);
      PlanInputs& in = plan.inputs;
      in.interestRate = 4;
      in.colaRate = 3.5f;
      in.lifeExpectancy = static_cast<int16_t>(75 + 5 * (variant % 4));
      if (variant % 4 == 2) MarrySpouse(plan, 66, 66, 80);  // older, dies first
      if (variant % 4 == 3) MarrySpouse(plan, 50, 62, 99);  // younger, outlives the worker
      if (rules != RuleSet::k1994 && variant % 4 != 0) in.spouseOwnBenefit = 300;
      for (int age = 62; age <= in.lifeExpectancy; ++age) {
        plan.tables.earnedIncome[age] = age < 66 ? 30000.0f + 500 * age : 0;
        if (rules != RuleSet::k1994 && in.spouseAge > 0 && age < 70)
          plan.tables.spouseEarnedIncome[age] = 25000;
        plan.tables.otherIncome[age] = 8000.5f;
        plan.tables.deduction[age] = age % 3 == 0 ? 40000 : 0;
      }
    }
  }
  return plans;
}

TEST(DecisionGridTest, EachCellIsAFullCalculationWithThatStartAgeAndLifeExpectancy) {
  for (const EnteredPlan& entered : GridPlans()) {
    const Plan& plan = entered.plan;
    const DecisionGrid grid = ComputeDecisionGrid(Loaded(entered));
    for (const StartAgeOutcome& outcome : grid.startAges) {
      if (!outcome.beforeLifeExpectancy) continue;
      const Plan alone = CellPlan(entered, outcome.startAge, plan.inputs.lifeExpectancy);
      EXPECT_EQ(outcome.crossoverAge, CrossoverAge(alone)) << outcome.startAge;
    }
    for (const GridRow& row : grid.rows) {
      for (int16_t s = grid.firstStartAge; s < row.lifeExpectancy && s <= 70; ++s) {
        const Plan alone = CellPlan(entered, s, row.lifeExpectancy);
        const GridCell& cell = *row.cells[s - grid.firstStartAge];
        EXPECT_EQ(cell.finalCumulativeWithInterest,
                  alone.tables.cumulativeWithInterest[LastTableAge(alone.inputs)])
            << "life " << row.lifeExpectancy << ", start " << s << ", "
            << "rules " << static_cast<int>(plan.inputs.rules) << ", floors " << entered.floors
            << ", spouse " << plan.inputs.spouseAge;
        EXPECT_EQ(cell.crossoverAge, CrossoverAge(alone)) << row.lifeExpectancy << " " << s;
      }
    }
  }
}

// Each cell of the grid against the full run of its plan, and each start's crossover.
void ExpectCellsOfFullRuns(const EnteredPlan& entered, const std::string& name) {
  const Plan& plan = entered.plan;
  const DecisionGrid grid = ComputeDecisionGrid(Loaded(entered));
  for (const StartAgeOutcome& outcome : grid.startAges) {
    EXPECT_EQ(outcome.beforeLifeExpectancy, outcome.startAge < plan.inputs.lifeExpectancy) << name;
    if (!outcome.beforeLifeExpectancy) continue;
    const Plan alone = CellPlan(entered, outcome.startAge, plan.inputs.lifeExpectancy);
    EXPECT_EQ(outcome.crossoverAge, CrossoverAge(alone)) << name << ", start " << outcome.startAge;
  }
  for (const GridRow& row : grid.rows) {
    for (int16_t s = grid.firstStartAge; s <= grid.lastStartAge; ++s) {
      const std::optional<GridCell>& cell = row.cells[s - grid.firstStartAge];
      ASSERT_EQ(cell.has_value(), s < row.lifeExpectancy) << name;
      if (!cell) continue;
      const Plan alone = CellPlan(entered, s, row.lifeExpectancy);
      EXPECT_EQ(cell->finalCumulativeWithInterest,
                alone.tables.cumulativeWithInterest[LastTableAge(alone.inputs)])
          << name << ", life " << row.lifeExpectancy << ", start " << s;
      EXPECT_EQ(cell->crossoverAge, CrossoverAge(alone)) << name << ", life " << row.lifeExpectancy;
    }
  }
}

// Households by month on 1 July 2027, under the rules of 2027: the grid's starts are whole
// ages of the worker in the months of attaining them, the spouse's start as the plan
// gives it, and a start already made the one start of its person.
class HouseholdGridTest : public testing::Test {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1814400000", 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }

  // A worker born on the date given, of the age attained in 2027, with wages in the
  // first years and the rates of an ordinary plan.
  static Plan WorkerBorn(BirthDate birth, int16_t life) {
    Plan plan = CurrentLawPlan(RuleSet::k2027);
    PlanInputs& in = plan.inputs;
    in.birthDate = birth;
    in.currentAge = static_cast<int16_t>(2027 - birth.year);
    in.retirementAge = std::max<int16_t>(62, in.currentAge);
    in.lifeExpectancy = life;
    in.interestRate = 3;
    in.inflationRate = 2.5f;
    in.colaRate = 2.5f;
    for (int age = in.currentAge; age <= in.currentAge + 3; ++age)
      plan.tables.earnedIncome[age] = 30000;
    return plan;
  }

  static void Marry(Plan& plan, BirthDate birth, int16_t start, int16_t life) {
    MarrySpouse(plan, static_cast<int16_t>(2027 - birth.year), start, life);
    plan.inputs.spouseBirthDate = birth;
    plan.inputs.spouseOwnBenefit = 400;
  }
};

TEST_F(HouseholdGridTest, EachCellIsAFullCalculationOfAHouseholdByMonth) {
  // Born mid-year: the last row of a life is the year of the month of death.
  Plan midYear = WorkerBorn({1965, 8, 15}, 84);
  Marry(midYear, {1968, 3, 20}, 63, 90);
  midYear.inputs.retirementMonths = 5;  // the grid's own starts have none
  midYear.inputs.spouseRetirementMonths = 4;
  // 64 was attained in February, so the start at 64 is a start now, in July.
  Plan pastBirthday = WorkerBorn({1963, 2, 10}, 80);
  Marry(pastBirthday, {1966, 11, 3}, 64, 96);
  // Already receiving since June 2024, at 64.
  Plan started = WorkerBorn({1960, 5, 10}, 85);
  started.inputs.started = MonthOf(2024, 6);
  Marry(started, {1962, 9, 25}, 66, 92);
  // The spouse already receives; the worker's starts are all still to come.
  Plan spouseStarted = WorkerBorn({1964, 12, 1}, 88);
  Marry(spouseStarted, {1958, 4, 18}, 69, 86);
  spouseStarted.inputs.spouseStarted = MonthOf(2021, 1);
  // In the last year of life: the grid's first row is a year longer.
  Plan lastYear = started;
  lastYear.inputs.lifeExpectancy = 67;
  const std::pair<const char*, const Plan*> plans[] = {{"mid-year birth", &midYear},
                                                       {"birthday past", &pastBirthday},
                                                       {"worker started", &started},
                                                       {"spouse started", &spouseStarted},
                                                       {"in the last year", &lastYear}};
  for (const auto& [name, plan] : plans) {
    // Other income and deductions above every floor to the end of the plan's
    // comparison, so past many cells' lives and into the survivor's years.
    EnteredPlan entered{*plan};
    for (int age = plan->inputs.currentAge; age <= LastTableAge(plan->inputs); ++age) {
      entered.plan.tables.otherIncome[age] = 12000;
      entered.plan.tables.deduction[age] = age % 4 == 0 ? 45000 : 0;
    }
    for (const bool floors : {false, true}) {
      entered.floors = floors;
      ExpectCellsOfFullRuns(entered, std::string(name) + (floors ? ", floors" : ""));
    }
  }
}

TEST_F(HouseholdGridTest, OffersTheStartsStillToCome) {
  const struct {
    const char* name;
    BirthDate birth;
    std::optional<Month> started;
    int16_t firstStart, lastStart, firstLife;
  } cases[] = {
      {"62 in August", {1965, 8, 15}, std::nullopt, 62, 70, 63},
      {"64 in February, now", {1963, 2, 10}, std::nullopt, 64, 70, 65},
      {"70 in March, now", {1957, 3, 4}, std::nullopt, 70, 70, 71},
      {"started at 64", {1960, 5, 10}, MonthOf(2024, 6), 64, 64, 68},
  };
  for (const auto& c : cases) {
    Plan plan = WorkerBorn(c.birth, 90);
    plan.inputs.started = c.started;
    const DecisionGrid grid = ComputeDecisionGrid(plan);
    EXPECT_EQ(grid.firstStartAge, c.firstStart) << c.name;
    EXPECT_EQ(grid.lastStartAge, c.lastStart) << c.name;
    EXPECT_EQ(grid.startAges.size(), static_cast<size_t>(c.lastStart - c.firstStart + 1)) << c.name;
    ASSERT_FALSE(grid.rows.empty()) << c.name;
    EXPECT_EQ(grid.rows.front().lifeExpectancy, c.firstLife) << c.name;
    EXPECT_EQ(grid.rows.front().cells.size(), grid.startAges.size()) << c.name;
  }
}

// Born 10 February 1963, full retirement age 67 in February 2030 (20 CFR 404.409): a
// start now, in July 2027, is 31 months early, 31 x 5/9 % = 17.2 % less, $827 a month of
// $1000, paid for the six months from July; a start at 65 in February 2028, 24 months
// early (13.3 % less), $866 for the eleven months from February; at 68 in February 2031,
// twelve months of credits at 2/3 %, of which the year of the start has only the eleven
// months of 2030 (the January rule, RS 00615.695): $1073 for the eleven months.
TEST_F(HouseholdGridTest, TheFirstYearsMonthlyFigureIsThatOfTheMonthsItPays) {
  Plan plan = WorkerBorn({1963, 2, 10}, 85);
  plan.inputs.inflationRate = 0;
  plan.inputs.colaRate = 0;
  plan.tables.earnedIncome = {};
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  EXPECT_EQ(grid.startAges[64 - 64].firstYearMonthly, 827);
  EXPECT_EQ(grid.startAges[65 - 64].firstYearMonthly, 866);
  EXPECT_EQ(grid.startAges[68 - 64].firstYearMonthly, 1073);
}

// The same worker with wages of $80,000 in 2027 (age 64) alone: $1 of every $2 above the
// 2027 exempt amount of $24,480 is withheld, $27,760, more than the six months of $827
// from July, so a start now pays nothing in its first year and the grid says why; a start
// at 65, in 2028, has no wages against it. A benefit of 0 is 0 for no earnings test.
TEST_F(HouseholdGridTest, TheStartTableSaysWhichFirstYearTheEarningsTestWithheld) {
  Plan plan = WorkerBorn({1963, 2, 10}, 85);
  plan.inputs.inflationRate = 0;
  plan.inputs.colaRate = 0;
  plan.tables.earnedIncome = {};
  plan.tables.earnedIncome[64] = 80000;
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  EXPECT_EQ(grid.startAges[64 - 64].firstYearMonthly, 0);
  EXPECT_TRUE(grid.startAges[64 - 64].firstYearWithheld);
  EXPECT_EQ(grid.startAges[65 - 64].firstYearMonthly, 866);
  EXPECT_FALSE(grid.startAges[65 - 64].firstYearWithheld);
  std::string text = GridText(grid, 80);
  std::replace(text.begin(), text.end(), '\n', ' ');
  EXPECT_NE(text.find("Note: the first-year benefit of a start at 64 is 0 because the earnings "
                      "test withholds it against that year's wages"),
            std::string::npos)
      << text;

  plan.inputs.monthlyBenefit = 0;
  const DecisionGrid nothing = ComputeDecisionGrid(plan);
  EXPECT_EQ(nothing.startAges[0].firstYearMonthly, 0);
  EXPECT_FALSE(nothing.startAges[0].firstYearWithheld);
  EXPECT_EQ(GridText(nothing, 80).find("earnings test"), std::string::npos);
}

// The chart's lines are the grid's starts with the plan's own lives.
TEST_F(HouseholdGridTest, TheChartDrawsTheSameStarts) {
  Plan midYear = WorkerBorn({1965, 8, 15}, 84);
  Marry(midYear, {1968, 3, 20}, 63, 90);
  midYear.inputs.retirementMonths = 5;
  Plan started = WorkerBorn({1960, 5, 10}, 85);
  started.inputs.started = MonthOf(2024, 6);
  for (const Plan* plan : {&midYear, &started}) {
    const ChartLines chart = ComputeChartLines(*plan);
    const DecisionGrid grid = ComputeDecisionGrid(*plan);
    ASSERT_EQ(chart.lines.size(), grid.startAges.size());
    for (const ChartLine& line : chart.lines) {
      const Plan alone = CellPlan(*plan, line.startAge, plan->inputs.lifeExpectancy);
      EXPECT_EQ(line.values.back(), alone.tables.cumulativeWithInterest[LastTableAge(alone.inputs)])
          << line.startAge;
      EXPECT_EQ(chart.lastAge, LastTableAge(alone.inputs));
    }
  }
  EXPECT_EQ(ComputeChartLines(started).lines.front().startAge, 64);
}

TEST_F(HouseholdGridTest, TheTextSaysWhoseStartIsAlreadyMade) {
  Plan plan = WorkerBorn({1960, 5, 10}, 85);
  plan.inputs.started = MonthOf(2024, 6);
  Marry(plan, {1962, 9, 25}, 66, 92);
  plan.inputs.spouseRetirementMonths = 4;
  const std::string text = GridText(ComputeDecisionGrid(plan));
  EXPECT_NE(text.find("Life      64\n"), std::string::npos) << text;
  EXPECT_NE(text.find("since June 2024"), std::string::npos) << text;
  EXPECT_NE(text.find("starts at 66 and 4 months"), std::string::npos) << text;
  Plan spouseStarted = plan;
  spouseStarted.inputs.spouseStarted = MonthOf(2021, 1);
  EXPECT_NE(GridText(ComputeDecisionGrid(spouseStarted)).find("has received since January 2021"),
            std::string::npos);
}

// A plan some of whose runs give figures too large: the grid names the first of them in
// the order it is read, whatever order the runs go in.
TEST(DecisionGridTest, NamesTheFirstRunOutOfRangeInReadingOrder) {
  Plan plan = EarlyStartPlan(true);
  plan.inputs.monthlyBenefit = 9999;
  plan.inputs.inflationRate = -99;
  plan.inputs.colaRate = 100;
  plan.inputs.lifeExpectancy = 70;
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  ASSERT_TRUE(grid.outOfRange.has_value());
  // The growth of 200 a year passes a float's range some 15 years after the start, so
  // the plan's own start and life are within it and the first row out of range is the
  // first life that long, with the earliest start.
  std::optional<std::pair<int, int>> first;
  for (const GridRow& row : grid.rows) {
    for (int16_t s = 62; s < row.lifeExpectancy && s <= 70 && !first; ++s) {
      const Plan alone = CellPlan(plan, s, row.lifeExpectancy);
      if (FirstFigureOutOfRange(alone)) first = {s, row.lifeExpectancy};
    }
    if (first) break;
  }
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(grid.outOfRange->startAge, first->first);
  EXPECT_EQ(grid.outOfRange->lifeExpectancy, first->second);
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

// Under the rules of 2027 on 1 July 2027, a start at 62 (January, now past) is a start
// now, in July, 54 months before full retirement age in January 2032: 36 x 5/9 % + 18 x
// 5/12 % = 27.5 % less, 725 a month on $1000. The first year's monthly figure is that of
// the six months it pays, not its sum spread over twelve; a start at 63 (January 2028,
// 48 months early, 25 % less) pays its whole first year, 750 a month.
TEST(DecisionGridTest, AStartNowCountsTheMonthsFromToday) {
  setenv("SOURCE_DATE_EPOCH", "1814400000", 1);
  Plan plan = CurrentLawPlan(RuleSet::k2027);
  const DecisionGrid grid = ComputeDecisionGrid(plan);
  unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_EQ(grid.startAges[0].firstYearMonthly, 725);
  EXPECT_EQ(grid.startAges[1].firstYearMonthly, 750);
}

TEST(DecisionGridTest, Under1994YearsPastThePlansLifeExpectancyGetTheStandardDeduction) {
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
