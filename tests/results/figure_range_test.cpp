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
