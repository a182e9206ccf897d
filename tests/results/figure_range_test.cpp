#include "results/figure_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calculation.h"
#include "plan/plan.h"

namespace velmora {
namespace {

Plan Calculated() {
  Plan plan = StartUpPlan();
  RunCalculation(plan);
  return plan;
}

TEST(FigureRangeTest, TheFirstFigureThatIsNoNumberIsNamedByAgeThenColumn) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    int age;
    AgeTable AgeTables::*table;
    float value;
    std::optional<int> wantAge;
    const char* wantColumn;
  } cases[] = {
      {70, &AgeTables::baseTax, kInf, 70, "baseTax"},
      {62, &AgeTables::earnedIncome, -kInf, 62, "earnedIncome"},
      {85, &AgeTables::cumulativeWithInterest, kNan, 85, "cumulativeWithInterest"},
      {86, &AgeTables::baseBenefit, kNan, std::nullopt, nullptr},  // beyond the table
      {70, &AgeTables::baseTax, std::numeric_limits<float>::max(), std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    Plan plan = Calculated();
    (plan.tables.*c.table)[c.age] = c.value;
    if (c.wantAge) (plan.tables.*c.table)[c.age + 1] = kNan;  // later ages do not count
    const std::optional<FigureOutOfRange> found = FirstFigureOutOfRange(plan);
    ASSERT_EQ(found.has_value(), c.wantAge.has_value()) << c.age;
    if (!found) continue;
    EXPECT_EQ(found->age, *c.wantAge);
    EXPECT_STREQ(found->column, c.wantColumn);
  }
}

// A run checks only the yearly difference and the balance with interest: whatever figure
// of a calculated plan is no number, they are none too, so the run names the same first
// figure as a look at every column.
TEST(FigureRangeTest, ARunFindsWhatEveryColumnShows) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    const char* what;
    float inflation, cola, interest;
    int16_t retirementAge;
    float earnedAt70;
    bool outOfRange;
  } cases[] = {
      {"benefits beyond a float", -99.9999f, 3, 3, 65, 0, true},
      {"a COLA of 3E+38", 3, 3e38f, 3, 65, 0, true},
      {"interest beyond a float on an early start", 3, 3, 3e38f, 62, 0, true},
      {"an infinite earned income", 3, 3, 3, 65, kInf, true},
      {"nothing out of range", 3, 3, 3, 62, 0, false},
  };
  for (const auto& c : cases) {
    Plan plan = StartUpPlan();
    plan.inputs.lifeExpectancy = 99;
    plan.inputs.inflationRate = c.inflation;
    plan.inputs.colaRate = c.cola;
    plan.inputs.interestRate = c.interest;
    plan.inputs.retirementAge = c.retirementAge;
    plan.tables.earnedIncome[70] = c.earnedAt70;
    RunCalculation(plan);
    const std::optional<FigureOutOfRange> everyColumn = FirstFigureOutOfRange(plan);
    EXPECT_EQ(everyColumn.has_value(), c.outOfRange) << c.what;
    std::optional<RunOutOfRange> run;
    NoteRunOutOfRange(plan, run);
    ASSERT_EQ(run.has_value(), everyColumn.has_value()) << c.what;
    if (!run) continue;
    EXPECT_EQ(run->figure.age, everyColumn->age) << c.what;
    EXPECT_STREQ(run->figure.column, everyColumn->column) << c.what;
  }
}

TEST(FigureRangeTest, InflationNearMinusOneHundredIsCaughtAndNamed) {
  Plan plan = StartUpPlan();
  plan.inputs.inflationRate = -99.9999f;
  plan.inputs.lifeExpectancy = 99;
  RunCalculation(plan);
  const std::optional<FigureOutOfRange> found = FirstFigureOutOfRange(plan);
  ASSERT_TRUE(found);
  EXPECT_EQ(FigureOutOfRangeMessage(*found),
            "these inputs give figures too large to compute, first " + std::string(found->column) +
                " at age " + std::to_string(found->age));
  EXPECT_FALSE(FirstFigureOutOfRange(Calculated()));
}

}  // namespace
}  // namespace velmora
