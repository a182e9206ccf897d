// The engine's figures held to those of a second calculation written from the rules
// alone, table by table and age by age, on random plans under every rule set: a failure
// names the rule set, the plan, the figure, the age, and both values.

#include "reference_calculation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/calculation.h"
#include "plan/rule_set.h"
#include "plan_fixture.h"
#include "random_plans.h"
#include "support/case_name.h"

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

// On 1 January, and on 1 July 2027, when the months of 2027 before July are past under
// the rules of 2027 (those of 2026 count from January 2026 on either day).
TEST_P(ReferenceCalculationTest, EveryFigureOfRandomPlansIsTheReferences) {
  for (const char* day : {"1798761600", "1814400000"}) {
    setenv("SOURCE_DATE_EPOCH", day, 1);
    PlanDice dice(27);
    int failures = 0;
    for (int i = 0; i < kPlanCount && failures < 5; ++i) {
      Plan plan = RandomPlan(dice, GetParam());
      const Plan expected = ReferenceCalculation(plan);
      RunCalculation(plan);
      const std::string difference = FirstDifference(expected, plan);
      if (!difference.empty()) {
        ++failures;
        ADD_FAILURE() << "on day " << day << ", random plan " << i << ", " << difference;
      }
    }
  }
  unsetenv("SOURCE_DATE_EPOCH");
}

// The reference itself gives the worked figures of the rules: whatever it agrees with,
// it is not merely the engine over again.
struct Anchor {
  const char* name;
  Plan (*plan)();
  const char* figure;
  AgeTable AgeTables::*table;  // none for breakevenAge
  int age;
  float expected;
};

Plan SingleEarlyStart() {
  return EarlyStartPlan(false);
}
Plan MarriedEarlyStart() {
  return EarlyStartPlan(true);
}
// Other income of 40,000 at 67, with the deduction the Tax Information screen gives.
Plan CurrentLawTaxYear(RuleSet rules, float deduction) {
  Plan plan = CurrentLawPlan(rules);
  plan.inputs.retirementAge = 65;
  plan.tables.otherIncome[67] = 40000;
  plan.tables.deduction[67] = deduction;
  return plan;
}
Plan TaxYear2026() {
  return CurrentLawTaxYear(RuleSet::k2026, 16100 + 2050);
}
Plan TaxYear2027() {
  return CurrentLawTaxYear(RuleSet::k2027, 16600 + 2100);
}
// A worker of 65 in 2027, before the benefit, with the senior deduction.
Plan SeniorYear2027() {
  Plan plan = CurrentLawPlan(RuleSet::k2027);
  plan.inputs.currentAge = 65;
  plan.inputs.retirementAge = 67;
  plan.tables.otherIncome[65] = 40000;
  plan.tables.deduction[65] = 16600 + 2100;
  return plan;
}
// Earnings at 62 that withhold the whole year's benefit of a start at 62.
Plan EarningsTest2026() {
  Plan plan = Plan2026();
  plan.tables.earnedIncome[62] = 44480;
  return plan;
}

// A survivor of a worker with $2,000 at full retirement age who started at 62 and dies
// in January of the year of 69: at 62, 2,000 x (1 - 0.285 x 60 / 84) = 1,592.86, within
// the widow(er)'s limit of 82.5 %, paid as $1,592 a month, 19,104 a year.
Plan SurvivorOfEarlyStart() {
  Plan plan = CurrentLawPlan(RuleSet::k2027);
  plan.inputs.monthlyBenefit = 2000;
  plan.inputs.lifeExpectancy = 68;
  MarrySpouse(plan, 55, 62, 90);
  return plan;
}
// A survivor of 60 of a worker with $3,333 who started at 70 and dies in January of the
// year of 71: the deemed benefit 3,333 + 799.90 (the 36 months' credits to the dime) =
// 4,132.90, times 71.5 % is 2,955.02, paid as $2,955 a month, 35,460 a year.
Plan SurvivorOfLateStart() {
  Plan plan = CurrentLawPlan(RuleSet::k2027);
  plan.inputs.monthlyBenefit = 3333;
  plan.inputs.retirementAge = 70;
  plan.inputs.lifeExpectancy = 70;
  MarrySpouse(plan, 51, 62, 90);
  return plan;
}

const Anchor kAnchors[] = {
    {"SingleBreaksEvenAt79", SingleEarlyStart, "breakevenAge", nullptr, 0, 79},
    {"MarriedBreaksEvenAt78", MarriedEarlyStart, "breakevenAge", nullptr, 0, 78},
    {"Rules2026Tax3598", TaxYear2026, "baseTax", &AgeTables::baseTax, 67, 3598},
    {"Rules2027Tax3524", TaxYear2027, "baseTax", &AgeTables::baseTax, 67, 3524},
    {"Rules2027SeniorTax1580", SeniorYear2027, "baseTax", &AgeTables::baseTax, 65, 1580},
    {"Rules2026WithheldYear", EarningsTest2026, "optionBenefit", &AgeTables::optionBenefit, 62, 0},
    {"Rules2026RecomputedAsFrom63", EarningsTest2026, "optionBenefit", &AgeTables::optionBenefit,
     67, 12 * 750},
    {"Rules2027SurvivorAsPaid", SurvivorOfEarlyStart, "optionBenefit", &AgeTables::optionBenefit,
     69, 12 * 1592},
    {"Rules2027SurvivorOnTheDeemedBenefit", SurvivorOfLateStart, "optionBenefit",
     &AgeTables::optionBenefit, 71, 12 * 2955},
};

// Named by the case, not by the bytes of its pointers.
void PrintTo(const Anchor& anchor, std::ostream* out) {
  *out << anchor.name;
}

class ReferenceAnchorTest : public testing::TestWithParam<Anchor> {};

TEST_P(ReferenceAnchorTest, TheReferenceGivesTheRulesWorkedFigure) {
  const Anchor& anchor = GetParam();
  const Plan r = ReferenceCalculation(anchor.plan());
  const float actual = anchor.table ? (r.tables.*anchor.table)[anchor.age] : r.inputs.breakevenAge;
  EXPECT_EQ(actual, anchor.expected) << anchor.figure << " at age " << anchor.age;
}

INSTANTIATE_TEST_SUITE_P(SheetsAndSpecification, ReferenceAnchorTest, testing::ValuesIn(kAnchors),
                         [](const testing::TestParamInfo<Anchor>& anchorCase) {
                           return std::string(anchorCase.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, ReferenceCalculationTest,
                         testing::Values(RuleSet::k1994, RuleSet::k2026, RuleSet::k2027),
                         [](const auto& ruleCase) { return RulesName(ruleCase.param); });

}  // namespace
}  // namespace velmora
