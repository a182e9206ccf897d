#include "engine/benefit_streams.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/benefit_rules.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

void BuildStreams(Plan& plan) {
  ComputeNormalRetirementAges(plan);
  ComputeEarlyReduction(plan);
  ComputeLateCredit(plan);
  ComputeSpouseEarlyReduction(plan);
  BuildBenefitStreams(plan);
}

// Checks a whole table: the listed ages hold their amounts, every other age holds 0.
void ExpectTable(const AgeTable& table, const std::map<int, float>& amounts, const char* name) {
  for (int age = 0; age < kAgeTableSize; ++age) {
    const auto found = amounts.find(age);
    EXPECT_EQ(table[age], found == amounts.end() ? 0.0f : found->second)
        << name << " at age " << age;
  }
}

std::map<int, float> Constant(int first, int last, float amount) {
  std::map<int, float> amounts;
  for (int age = first; age <= last; ++age) amounts[age] = amount;
  return amounts;
}

std::map<int, float> Listed(int first, const std::vector<float>& values) {
  std::map<int, float> amounts;
  for (const float value : values) amounts[first++] = value;
  return amounts;
}

TEST(BenefitStreams, EqualRatesKeepEveryYearOfACaseTheSame) {
  Plan plan = EarlyStartPlan(false);
  BuildStreams(plan);
  ExpectTable(plan.tables.baseBenefit, Constant(65, 85, 12000), "base");
  ExpectTable(plan.tables.optionBenefit, Constant(62, 85, 9600), "option");
  ExpectTable(plan.tables.baseSpouseBenefit, {}, "base spouse");
  ExpectTable(plan.tables.optionSpouseBenefit, {}, "option spouse");
}

TEST(BenefitStreams, EachCaseGrowsFromItsOwnFirstYear) {
  Plan plan = EarlyStartPlan(false);
  plan.inputs.colaRate = 4;
  BuildStreams(plan);
  // 12 x 800 and 12 x 1000, each grown once in its first year by 1.04 / 1.03, and the
  // fraction kept in the running amount.
  ExpectTable(plan.tables.optionBenefit,
              Listed(62, {9693,  9787,  9882,  9978,  10075, 10172, 10271, 10371,
                          10472, 10573, 10676, 10780, 10884, 10990, 11097, 11204,
                          11313, 11423, 11534, 11646, 11759, 11873, 11988, 12105}),
              "option");
  ExpectTable(
      plan.tables.baseBenefit,
      Listed(65, {12116, 12234, 12352, 12472, 12593, 12716, 12839, 12964, 13090, 13217, 13345,
                  13475, 13606, 13738, 13871, 14006, 14142, 14279, 14418, 14558, 14699}),
      "base");
}

TEST(BenefitStreams, GrowthFactorIsWorkedOutInDoubleBeforeItBecomesAFloat) {
  // 1.05 / 1.03 in double is the float 1.0194175; in float steps it would be 1.0194174,
  // and the amount at 83 would be a dollar less.
  Plan plan = StartUpPlan();
  plan.inputs.colaRate = 5;
  BuildStreams(plan);
  EXPECT_EQ(plan.tables.baseBenefit[82], 16963);
  EXPECT_EQ(plan.tables.baseBenefit[83], 17293);
  EXPECT_EQ(plan.tables.baseBenefit[84], 17628);
}

TEST(BenefitStreams, SpouseAndSurvivorYearsOfTheMarriedWorker) {
  Plan plan = EarlyStartPlan(true);
  BuildStreams(plan);
  // The spouse starts at 62 (worker 64) with 500 - 125 a month, at 65 (worker 67) with
  // 500 in the BASE CASE; after the worker's 85 the spouse draws the worker's benefit.
  std::map<int, float> baseSpouse = Constant(67, 85, 6000);
  baseSpouse.merge(Constant(86, 92, 12000));
  std::map<int, float> optionSpouse = Constant(64, 85, 4500);
  optionSpouse.merge(Constant(86, 92, 9600));
  ExpectTable(plan.tables.baseSpouseBenefit, baseSpouse, "base spouse");
  ExpectTable(plan.tables.optionSpouseBenefit, optionSpouse, "option spouse");
  ExpectTable(plan.tables.baseBenefit, Constant(65, 85, 12000), "base");
}

TEST(BenefitStreams, SurvivorAmountIsTheLastBenefitGrownOnceAndThenStays) {
  Plan plan = EarlyStartPlan(true);
  plan.inputs.colaRate = 4;
  BuildStreams(plan);
  const AgeTables& t = plan.tables;
  EXPECT_EQ(t.baseSpouseBenefit[85], 7209);
  EXPECT_EQ(t.optionSpouseBenefit[85], 5565);
  for (int age = 86; age <= 92; ++age) {
    EXPECT_EQ(t.baseSpouseBenefit[age], 14842) << age;    // 14699 at 85, grown once
    EXPECT_EQ(t.optionSpouseBenefit[age], 12222) << age;  // 12105 at 85, grown once
  }
  EXPECT_EQ(t.baseSpouseBenefit[93], 0);
}

TEST(BenefitStreams, SpouseWhoDiesFirstLeavesNoSurvivorYears) {
  Plan plan = StartUpPlan();
  plan.inputs.retirementAge = 62;
  MarrySpouse(plan, 60, 62, 80);  // the spouse's 80 is the worker's 82
  BuildStreams(plan);
  ExpectTable(plan.tables.baseSpouseBenefit, Constant(67, 82, 6000), "base spouse");
  ExpectTable(plan.tables.optionSpouseBenefit, Constant(64, 82, 4500), "option spouse");
}

TEST(BenefitStreams, SpouseWaitsForTheWorkersStartInEachCase) {
  Plan plan = StartUpPlan();
  plan.inputs.retirementAge = 66;
  plan.inputs.colaRate = 4;
  MarrySpouse(plan, 62, 62, 90);
  BuildStreams(plan);
  const AgeTables& t = plan.tables;
  // The skipped years do not grow the amount: at 66 the spouse gets 4500 grown once.
  EXPECT_EQ(t.optionSpouseBenefit[65], 0);
  EXPECT_EQ(t.optionSpouseBenefit[66], 4543);
  EXPECT_EQ(t.optionSpouseBenefit[67], 4587);
  EXPECT_EQ(t.baseSpouseBenefit[64], 0);
  EXPECT_EQ(t.baseSpouseBenefit[65], 6058);
}

TEST(BenefitStreams, LargestBaseBenefitIsFormedWithoutWrapping) {
  Plan plan = StartUpPlan();
  plan.inputs.monthlyBenefit = 9999;
  plan.inputs.retirementAge = 70;  // a late credit of 2500 a month on top
  BuildStreams(plan);
  ExpectTable(plan.tables.baseBenefit, Constant(65, 85, 119988), "base");
  ExpectTable(plan.tables.optionBenefit, Constant(70, 85, 149988), "option");
}

TEST(BenefitStreams, InflationOfMinus100OrBelowPaysNothing) {
  for (const float inflation : {-100.0f, -100.5f, -1e30f}) {
    Plan plan = EarlyStartPlan(true);
    plan.inputs.inflationRate = inflation;
    BuildStreams(plan);
    ExpectTable(plan.tables.baseBenefit, {}, "base");
    ExpectTable(plan.tables.optionBenefit, {}, "option");
    ExpectTable(plan.tables.baseSpouseBenefit, {}, "base spouse");
    ExpectTable(plan.tables.optionSpouseBenefit, {}, "option spouse");
  }
}

}  // namespace
}  // namespace velmora
