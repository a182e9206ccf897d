// The engine's figures held to those of a second calculation written from the rules
// alone, table by table and age by age, on random plans under every rule set: a failure
// names the rule set, the plan, the figure, the age, and both values.

#include "reference_calculation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "engine/calculation.h"
#include "plan/rule_set.h"
#include "random_plans.h"

namespace velmora {
namespace {

constexpr int kPlanCount = 2000;

struct NamedTable {
  const char* name;
  AgeTable AgeTables::*table;
};

constexpr NamedTable kTables[] = {
    {"baseSpouseBenefit", &AgeTables::baseSpouseBenefit},
    {"optionSpouseBenefit", &AgeTables::optionSpouseBenefit},
    {"baseBenefit", &AgeTables::baseBenefit},  // the household's, after a run
    {"optionBenefit", &AgeTables::optionBenefit},
    {"baseTax", &AgeTables::baseTax},
    {"optionTax", &AgeTables::optionTax},
    {"baseNetIncome", &AgeTables::baseNetIncome},
    {"optionNetIncome", &AgeTables::optionNetIncome},
    {"yearlyDifference", &AgeTables::yearlyDifference},
    {"cumulativeDifference", &AgeTables::cumulativeDifference},
    {"yearInterest", &AgeTables::yearInterest},
    {"accumulatedInterest", &AgeTables::accumulatedInterest},
    {"cumulativeWithInterest", &AgeTables::cumulativeWithInterest},
};

struct NamedField {
  const char* name;
  int16_t PlanInputs::*field;
};

constexpr NamedField kFields[] = {
    {"birthYear", &PlanInputs::birthYear},
    {"spouseBirthYear", &PlanInputs::spouseBirthYear},
    {"normalRetirementAge", &PlanInputs::normalRetirementAge},
    {"spouseNormalRetirementAge", &PlanInputs::spouseNormalRetirementAge},
    {"earlyReduction", &PlanInputs::earlyReduction},
    {"lateCredit", &PlanInputs::lateCredit},
    {"spouseEarlyReduction", &PlanInputs::spouseEarlyReduction},
};

// The same float to the bit: -0 is not +0.
bool Same(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

std::string Figure(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The first figure in which the two differ, named; empty when none does. The spouse's
// tables come first, as the household's benefit holds them.
std::string FirstDifference(const Plan& expected, const Plan& actual) {
  for (const NamedField& f : kFields) {
    if (expected.inputs.*f.field != actual.inputs.*f.field)
      return std::string(f.name) + ": expected " + std::to_string(expected.inputs.*f.field) +
             ", engine " + std::to_string(actual.inputs.*f.field);
  }
  for (const NamedTable& t : kTables) {
    for (int age = 1; age < kAgeTableSize; ++age) {
      const float e = (expected.tables.*t.table)[age];
      const float a = (actual.tables.*t.table)[age];
      if (!Same(e, a))
        return std::string(t.name) + " at age " + std::to_string(age) + ": expected " + Figure(e) +
               ", engine " + Figure(a);
    }
  }
  if (!Same(expected.inputs.breakevenAge, actual.inputs.breakevenAge))
    return "breakevenAge: expected " + Figure(expected.inputs.breakevenAge) + ", engine " +
           Figure(actual.inputs.breakevenAge);
  return "";
}

class ReferenceCalculationTest : public testing::TestWithParam<RuleSet> {};

TEST_P(ReferenceCalculationTest, EveryFigureOfRandomPlansIsTheReferences) {
  PlanDice dice(27);
  int failures = 0;
  for (int i = 0; i < kPlanCount && failures < 5; ++i) {
    Plan plan = RandomPlan(dice, GetParam());
    const Plan expected = ReferenceCalculation(plan);
    RunCalculation(plan);
    const std::string difference = FirstDifference(expected, plan);
    if (!difference.empty()) {
      ++failures;
      ADD_FAILURE() << "random plan " << i << ", " << difference;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, ReferenceCalculationTest,
                         testing::Values(RuleSet::k1994, RuleSet::k2026, RuleSet::k2027),
                         [](const testing::TestParamInfo<RuleSet>& ruleCase) {
                           return "Rules" + std::string(RuleSetDataOf(ruleCase.param).name);
                         });

}  // namespace
}  // namespace velmora
