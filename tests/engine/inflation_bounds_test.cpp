// Random plans with the inflation rate at the ends of its range. Near -100 % prices fall
// so far that the price rise of the law's figures leaves the range of a double; nothing
// may then be divided by 0. The sanitizer build stops on such a division, and here the
// floating-point flag of one tells in any build.

#include <gtest/gtest.h>

#include <cfenv>
#include <ostream>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "random_plans.h"
#include "support/case_name.h"

namespace velmora {
namespace {

constexpr int kPlanCount = 300;

struct BoundCase {
  std::string name;
  RuleSet rules;
  float inflation;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
  *os << c.name;
}

std::vector<BoundCase> BoundCases() {
  std::vector<BoundCase> cases;
  for (const RuleSet rules : {RuleSet::k1994, RuleSet::k2026, RuleSet::k2027})
    for (const InflationBound& bound : kInflationBounds)
      cases.push_back({RulesName(rules) + "_" + bound.name, rules, bound.rate});
  return cases;
}

class InflationBoundsTest : public testing::TestWithParam<BoundCase> {};

TEST_P(InflationBoundsTest, NoRandomPlanDividesByZero) {
  const BoundCase& c = GetParam();
  PlanDice dice(27);
  for (int i = 0; i < kPlanCount; ++i) {
    Plan plan = RandomPlan(dice, c.rules);
    plan.inputs.inflationRate = c.inflation;
    std::feclearexcept(FE_DIVBYZERO);
    RunCalculation(plan);
    ASSERT_FALSE(std::fetestexcept(FE_DIVBYZERO))
        << "random plan " << i << " (current age " << plan.inputs.currentAge << ") divides by zero";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, InflationBoundsTest, testing::ValuesIn(BoundCases()),
                         [](const testing::TestParamInfo<BoundCase>& c) { return c.param.name; });

}  // namespace
}  // namespace velmora
