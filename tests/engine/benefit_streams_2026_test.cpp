// The yearly benefits under the 2026 rules, with every rate at 0 so that a year is twelve
// months of the monthly figure. Each case's figures are worked by hand from the rules
// named beside it (POMS RS 00615.201, .305, .320 deemed filing, RS 00615.690 credits,
// handbook 720-724 survivors and the 82.5 % floor, ssa.gov rtdet the earnings test).

#include "engine/benefit_streams_2026.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/benefit_rules_2026.h"
#include "plan_fixture.h"

namespace velmora {
namespace {

struct Entry {
  AgeTable AgeTables::*table;
  int age;
  float value;
};

struct StreamCase {
  const char* source;
  std::function<void(Plan&)> setUp;
  std::vector<Entry> entries;
};

constexpr auto kBase = &AgeTables::baseBenefit;
constexpr auto kOption = &AgeTables::optionBenefit;
constexpr auto kBaseSpouse = &AgeTables::baseSpouseBenefit;
constexpr auto kOptionSpouse = &AgeTables::optionSpouseBenefit;

Plan Streams(const StreamCase& c) {
  Plan plan = Plan2026();
  c.setUp(plan);
  ComputeBenefitRules2026(plan);
  BuildBenefitStreams2026(plan);
  return plan;
}

void ExpectEntries(const std::vector<StreamCase>& cases) {
  for (const StreamCase& c : cases) {
    const Plan plan = Streams(c);
    for (const Entry& e : c.entries) {
      EXPECT_EQ((plan.tables.*e.table)[e.age], e.value) << c.source << ", age " << e.age;
    }
  }
}

TEST(BenefitStreams2026, WorkerStartsAtSixtyTwoOrSeventyAgainstFullAge) {
  ExpectEntries({
      // 70 % of 1000 from 62; the BASE CASE pays 12 x 1000 from 67 to 85.
      {"start at 62",
       [](Plan&) {},
       {{kOption, 61, 0},
        {kOption, 62, 8400},
        {kOption, 85, 8400},
        {kOption, 86, 0},
        {kBase, 66, 0},
        {kBase, 67, 12000},
        {kBase, 85, 12000}}},
      // 124 % of 1000 from 70.
      {"start at 70",
       [](Plan& p) { p.inputs.retirementAge = 70; },
       {{kOption, 69, 0}, {kOption, 70, 14880}, {kOption, 85, 14880}}},
  });
}

void MarryAtSameAge(Plan& p, int16_t spouseRetirementAge) {
  MarrySpouse(p, 62, spouseRetirementAge, 90);
}

TEST(BenefitStreams2026, SpouseBenefitOnTheRecordAndTheSpousesOwn) {
  ExpectEntries({
      // Spouse 60 starting at 62 (worker 64): 32.5 % of 1000 = 325 a month; BASE CASE
      // from the spouse's 67 (worker 69) unreduced: 500.
      {"32.5 % for a spouse at 62",
       [](Plan& p) { MarrySpouse(p, 60, 62, 90); },
       {{kOptionSpouse, 63, 0},
        {kOptionSpouse, 64, 3900},
        {kOptionSpouse, 85, 3900},
        {kBaseSpouse, 68, 0},
        {kBaseSpouse, 69, 6000},
        {kBaseSpouse, 85, 6000}}},
      // Own 300 below half of 1000: own at 62 is 70 % = 210; the excess 200 on the
      // record, 60 months early from 67 (35 % off) is 130: 340 a month. BASE CASE at 67:
      // 300 + 200 = 500.
      {"own benefit below half: own plus the excess",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 300;
         MarryAtSameAge(p, 62);
       },
       {{kOptionSpouse, 62, 12 * 210 + 12 * 130},
        {kBaseSpouse, 66, 0},
        {kBaseSpouse, 67, 12 * 500}}},
      // Own 600 above half: no excess; own at 62 is 70 % of 600 = 420.
      {"own benefit above half: the own benefit alone",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 600;
         MarryAtSameAge(p, 62);
       },
       {{kOptionSpouse, 62, 12 * 420}, {kBaseSpouse, 67, 12 * 600}}},
      // The worker starts at 65: the own benefit (210) starts at the spouse's 62, the
      // excess at 65, 24 months early: 200 x 24 x 25/36 % = 33.33, rounded, so 167.
      {"the excess starts with the worker, reduced by the spouse's age then",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 300;
         p.inputs.retirementAge = 65;
         MarryAtSameAge(p, 62);
       },
       {{kOptionSpouse, 62, 12 * 210},
        {kOptionSpouse, 64, 12 * 210},
        {kOptionSpouse, 65, 12 * 210 + 12 * 167}}},
      // Spouse 66 (born 1960, full age 67), worker 62 starting at 62: the spouse starts
      // at 66, 12 months early, 500 - 42 = 458; the BASE CASE waits for the worker's 67
      // (spouse 71), past the spouse's full age: 500 without credit.
      {"spouse older than the worker",
       [](Plan& p) { MarrySpouse(p, 66, 66, 90); },
       {{kOptionSpouse, 62, 12 * 458}, {kBaseSpouse, 66, 0}, {kBaseSpouse, 67, 6000}}},
      // Spouse 70 (born 1956, full age 66y4m) with an own benefit of 900: the BASE CASE
      // starts at 67 with 8 months' credit, 900 x 16/300 = 48; the OPTION CASE at 70
      // with 44 months, 900 x 88/300 = 264. Nothing is due on the record (900 > 500).
      {"spouse's own benefit with credits from full age 66y4m",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 900;
         MarrySpouse(p, 70, 70, 90);
       },
       {{kBaseSpouse, 59, 12 * 948}, {kOptionSpouse, 62, 12 * 1164}}},
  });
}

TEST(BenefitStreams2026, SurvivorTakesTheLargerBenefitWithItsFloorAndAgeSixty) {
  ExpectEntries({
      // Worker dies after 70 having started at 62 (8400); the BASE CASE paid 12000 from
      // 67. The survivor (same age, past full age) gets at least 82.5 % of 12000 = 9900.
      {"the 82.5 % floor",
       [](Plan& p) {
         p.inputs.lifeExpectancy = 70;
         MarryAtSameAge(p, 67);
       },
       {{kOptionSpouse, 70, 6000},
        {kOptionSpouse, 71, 9900},
        {kOptionSpouse, 90, 9900},
        {kOptionSpouse, 91, 0},
        {kBaseSpouse, 71, 12000}}},
      // A start at 70 leaves the worker 14880, above the floor.
      {"the worker's larger benefit",
       [](Plan& p) {
         p.inputs.retirementAge = 70;
         p.inputs.lifeExpectancy = 75;
         MarryAtSameAge(p, 67);
       },
       {{kOptionSpouse, 76, 14880}}},
      // Worker dies after 63 before any BASE CASE benefit; the spouse of 56 then (born
      // 1971, survivor full age 67) waits for 60 (worker age 67) and gets 71.5 % of the
      // benefit at full age: 0.715 x 12000 = 8580. The OPTION CASE started at 62 with
      // 8400, below the 82.5 % floor of 9900: 0.715 x 9900 = 7078.5, truncated.
      {"71.5 % for a survivor at 60",
       [](Plan& p) {
         p.inputs.lifeExpectancy = 63;
         MarrySpouse(p, 55, 62, 90);
       },
       {{kBaseSpouse, 64, 0},
        {kBaseSpouse, 66, 0},
        {kBaseSpouse, 67, 8580},
        {kBaseSpouse, 97, 8580},
        {kOptionSpouse, 66, 0},
        {kOptionSpouse, 67, 7078}}},
      // A worker's benefit of 600 leaves the survivor 0.715 x 7200 = 5148 from 60 in the
      // BASE CASE, and 0.715 x 5940 (the floor, 82.5 % of 7200) = 4247.1 in the OPTION
      // CASE. The survivor's own 700 starts at 62 (70 %: 490, 5880 a year; worker age 69)
      // in the OPTION CASE and at 67 (8400 a year; worker age 74) in the BASE CASE; from
      // then on the larger own benefit is paid, not both.
      {"the survivor's own benefit when larger",
       [](Plan& p) {
         p.inputs.monthlyBenefit = 600;
         p.inputs.spouseOwnBenefit = 700;
         p.inputs.lifeExpectancy = 63;
         MarrySpouse(p, 55, 62, 90);
       },
       {{kBaseSpouse, 67, 5148},
        {kBaseSpouse, 73, 5148},
        {kBaseSpouse, 74, 8400},
        {kOptionSpouse, 67, 4247},
        {kOptionSpouse, 68, 4247},
        {kOptionSpouse, 69, 5880}}},
  });
}

TEST(BenefitStreams2026, SurvivorBenefitKeepsGrowingWithTheCostOfLiving) {
  Plan plan = Plan2026();
  plan.inputs.colaRate = 3;
  plan.inputs.lifeExpectancy = 70;
  MarryAtSameAge(plan, 67);
  ComputeBenefitRules2026(plan);
  BuildBenefitStreams2026(plan);
  // Under 1994 rules every survivor year holds the same amount; here each year is 3 %
  // above the one before, within a dollar of the truncation.
  for (int age = 72; age <= 90; ++age) {
    const double ratio =
        plan.tables.baseSpouseBenefit[age] / plan.tables.baseSpouseBenefit[age - 1];
    EXPECT_NEAR(ratio, 1.03, 1e-4) << age;
  }
}

TEST(BenefitStreams2026, EarningsTestWithholdsAndIsMadeGoodAtFullAge) {
  ExpectEntries({
      // Earned 44480 at 62: (44480 - 24480) / 2 = 10000 withheld, the whole 8400 of the
      // year; 12 months, so from 67 the benefit is that of a start at 63: 750.
      {"a whole year withheld",
       [](Plan& p) { p.tables.earnedIncome[62] = 44480; },
       {{kOption, 62, 0},
        {kOption, 63, 8400},
        {kOption, 66, 8400},
        {kOption, 67, 9000},
        {kOption, 85, 9000},
        {kBase, 67, 12000}}},
      // Earned 30480 at 63: 3000 withheld, 5400 paid; 12 x 3000 / 8400 = 4.3, so 5
      // months. From 67: 55 months early, 20 % + 19 x 5/12 % = 27.92 % of 1000 = 279.17
      // truncated, so 721 a month: 8400 x 721 / 700 = 8652.
      {"part of a year withheld, the months rounded up",
       [](Plan& p) { p.tables.earnedIncome[63] = 30480; },
       {{kOption, 63, 5400}, {kOption, 64, 8400}, {kOption, 67, 8652}}},
      {"earnings at the exempt amount withhold nothing",
       [](Plan& p) { p.tables.earnedIncome[62] = 24480; },
       {{kOption, 62, 8400}, {kOption, 67, 8400}}},
      {"no test from full age on",
       [](Plan& p) { p.tables.earnedIncome[67] = 100000; },
       {{kOption, 67, 8400}, {kBase, 67, 12000}}},
      // 10000 withheld at 62 with a spouse of 62 whose own benefit is 100 (70 a month
      // at 62, 840 a year) and whose benefit on the record is the excess 400 less 35 %
      // = 260 (3120 a year): 8400 from the worker, the other 1600 from the 3120, never
      // from the own 840; 12 x 1600 / 3120 = 6.2, so 7 months. At the spouse's 67 the
      // record benefit is recomputed for 53 months: 25 % + 17 x 5/12 % = 32.08 % of 400
      // = 128.33, rounded: 272, so 3120 x 272 / 260 = 3264 a year.
      {"the rest is withheld from the spouse benefit on the record",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 100;
         MarryAtSameAge(p, 62);
         p.tables.earnedIncome[62] = 44480;
       },
       {{kOption, 62, 0},
        {kOptionSpouse, 62, 1520 + 840},
        {kOptionSpouse, 63, 3120 + 840},
        {kOptionSpouse, 67, 3264 + 840},
        {kOption, 67, 9000}}},
  });
}

}  // namespace
}  // namespace velmora
