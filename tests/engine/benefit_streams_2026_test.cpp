// The yearly benefits under the 2026 rules, with every rate at 0 so that a year is twelve
// months of the monthly figure. Each case's figures are worked by hand from the rules
// named beside it (POMS RS 00615.201, .305, .320 deemed filing, .694 the spouse's own
// credits against the excess, RS 00615.690 credits, handbook 720-724 survivors, RS
// 00615.320 the widow(er)'s limit, ssa.gov rtdet the earnings test), each monthly amount
// paid as SSA pays it, truncated to the whole dollar (handbook 738).

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/current_benefit_rules.h"
#include "engine/current_benefit_streams.h"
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
  ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
  BuildCurrentBenefitStreams(plan, BenefitLawOf2026());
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
      // excess at 65, 24 months early: 200 less 24 x 25/36 % is 166.67, paid as 166.
      {"the excess starts with the worker, reduced by the spouse's age then",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 300;
         p.inputs.retirementAge = 65;
         MarryAtSameAge(p, 62);
       },
       {{kOptionSpouse, 62, 12 * 210},
        {kOptionSpouse, 64, 12 * 210},
        {kOptionSpouse, 65, 12 * 210 + 12 * 166}}},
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
      // 8400: the limit, the larger of 8400 and 82.5 % of 12000, is 9900, above 8580.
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
        {kOptionSpouse, 67, 8580}}},
      // A worker's benefit of 600 leaves the survivor 0.715 x 7200 = 5148 from 60 in
      // both cases: in the OPTION CASE the limit is 82.5 % of 7200 = 5940, above it. The survivor's
      // own 700 starts at 62 (70 %: 490, 5880 a year; worker age 69)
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
        {kOptionSpouse, 67, 5148},
        {kOptionSpouse, 68, 5148},
        {kOptionSpouse, 69, 5880}}},
  });
}

// The widow(er)'s limit after the age reduction (POMS RS 00615.320): a worker with $2,000
// at full age 67 who started at 62 ($1,400) and dies; the spouse, born 1971 (survivor
// full age 67), is 7 years younger. The BASE CASE pays 24,000 a year from 67; a worker
// who dies before 67 leaves the unreduced 24,000 as the benefit at full age.
TEST(BenefitStreams2026, WidowsLimitAfterTheReductionForTheSurvivorsAge) {
  const struct {
    const char* source;
    int16_t lifeExpectancy;  // the survivor's age in the first survivor year is this - 6
    float yearly;
  } cases[] = {
      // At 60: 71.5 % of 24,000 = 17,160 ($1,430), below the limit of 19,800.
      {"survivor of 60: $1,430", 66, 17160},
      // At 62, 60 months before 67: 1 - 0.285 x 60 / 84 = 0.79643 of 24,000 = 19,114.29
      // ($1,592.86), below the limit.
      {"survivor of 62: $1,592.86", 68, 19114},
      // At 63: 0.83714 of 24,000 = 20,091.43, above the limit: 82.5 % of 24,000 =
      // 19,800 ($1,650), the larger of it and the worker's 16,800.
      {"survivor of 63: $1,650, the limit", 69, 19800},
      {"survivor of 66: the limit", 72, 19800},
      {"survivor of 67, unreduced: the limit", 73, 19800},
  };
  for (const auto& c : cases) {
    Plan plan = Plan2026();
    plan.inputs.monthlyBenefit = 2000;
    plan.inputs.lifeExpectancy = c.lifeExpectancy;
    MarrySpouse(plan, 55, 62, 90);
    ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
    BuildCurrentBenefitStreams(plan, BenefitLawOf2026());
    const int first = c.lifeExpectancy + 1;
    EXPECT_EQ(plan.tables.optionSpouseBenefit[first], c.yearly) << c.source;
    EXPECT_EQ(plan.tables.optionSpouseBenefit[97], c.yearly) << c.source << ", last year";
  }
}

// A worker with $2,000 at full age 67 who would start at 70, dies after the given age and
// leaves a spouse of the given age.
std::function<void(Plan&)> StartAt70On2000(int16_t lifeExpectancy, int16_t spouseAge) {
  return [=](Plan& p) {
    p.inputs.monthlyBenefit = 2000;
    p.inputs.retirementAge = 70;
    p.inputs.lifeExpectancy = lifeExpectancy;
    MarrySpouse(p, spouseAge, 67, 90);
  };
}

TEST(BenefitStreams2026, SurvivorOfAStartAtOrAfterFullAgeKeepsTheCreditsReducedForAge) {
  ExpectEntries({
      // 2,480 a month from 70, 29,760 a year; the survivor of 60 gets 71.5 % of it,
      // 21,278.4, with no limit; in the BASE CASE 71.5 % of 24,000.
      {"a start at 70",
       StartAt70On2000(72, 49),
       {{kOptionSpouse, 73, 21278}, {kBaseSpouse, 73, 17160}}},
      // A death at 68 leaves the credits earned to death, 12 months: 2,160 a month,
      // 25,920 a year, for the survivor past full age.
      {"a death past full age before the start",
       StartAt70On2000(68, 62),
       {{kOption, 68, 0}, {kOptionSpouse, 69, 25920}, {kBaseSpouse, 69, 24000}}},
  });
}

// The spouse's own delayed credits count against the excess (POMS RS 00615.694): a
// spouse of the worker's age with $1,100 at full age 67 on a $2,400 worker's record.
std::function<void(Plan&)> SpouseWithOwn1100StartingAt(int16_t spouseRetirementAge) {
  return [=](Plan& p) {
    p.inputs.monthlyBenefit = 2400;
    p.inputs.spouseOwnBenefit = 1100;
    MarryAtSameAge(p, spouseRetirementAge);
  };
}

TEST(BenefitStreams2026, SpouseWhoDelaysGetsTheLargerOfOwnAndSpouseBenefitNeverBoth) {
  ExpectEntries({
      // Started at 68: own 1,188, excess 1,200 - 1,188 = 12: 1,200 a month, not 1,288.
      // The BASE CASE at 67: own 1,100 and the excess 100.
      {"a start at 68",
       SpouseWithOwn1100StartingAt(68),
       {{kOptionSpouse, 67, 0}, {kOptionSpouse, 68, 12 * 1200}, {kBaseSpouse, 67, 12 * 1200}}},
      // Started at 70: own 1,364 is above half of 2,400, no excess is left.
      {"a start at 70", SpouseWithOwn1100StartingAt(70), {{kOptionSpouse, 70, 12 * 1364}}},
  });
}

TEST(BenefitStreams2026, SurvivorBenefitKeepsGrowingWithTheCostOfLiving) {
  Plan plan = Plan2026();
  plan.inputs.colaRate = 3;
  plan.inputs.lifeExpectancy = 70;
  MarryAtSameAge(plan, 67);
  ComputeCurrentBenefitRules(plan, BenefitLawOf2026());
  BuildCurrentBenefitStreams(plan, BenefitLawOf2026());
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
      // months. From 67: 55 months early, 20 % + 19 x 5/12 % = 27.92 % off 1000 leaves
      // 720.83, paid as 720: 8400 x 720 / 700 = 8640.
      {"part of a year withheld, the months rounded up",
       [](Plan& p) { p.tables.earnedIncome[63] = 30480; },
       {{kOption, 63, 5400}, {kOption, 64, 8400}, {kOption, 67, 8640}}},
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
      // record benefit is recomputed for 53 months: 25 % + 17 x 5/12 % = 32.08 % off 400
      // leaves 271.67, paid as 271, so 3120 x 271 / 260 = 3252 a year.
      {"the rest is withheld from the spouse benefit on the record",
       [](Plan& p) {
         p.inputs.spouseOwnBenefit = 100;
         MarryAtSameAge(p, 62);
         p.tables.earnedIncome[62] = 44480;
       },
       {{kOption, 62, 0},
        {kOptionSpouse, 62, 1520 + 840},
        {kOptionSpouse, 63, 3120 + 840},
        {kOptionSpouse, 67, 3252 + 840},
        {kOption, 67, 9000}}},
  });
}

}  // namespace
}  // namespace velmora
