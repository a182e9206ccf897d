#include "results/verdict.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/plan_fixture.h"

namespace velmora {
namespace {

// A worker of 62 in 2027 (born 2 January 1965, full retirement age 67, so each age is
// attained in the year 1965 + age) who lives to 85, single, so that the comparison ends at
// 85. The yearly differences are worked by hand at 0 % interest: the accumulated
// difference of an age is the sum of the differences up to it.
Plan PlanWithDifferences(int16_t startAge, const std::vector<std::pair<int, float>>& yearly) {
  Plan plan = CurrentLawPlan(RuleSet::k2027);
  plan.inputs.retirementAge = startAge;
  plan.inputs.normalRetirementAge = 67;
  float sum = 0;
  size_t next = 0;
  float difference = 0;
  for (int age = 62; age <= 150; ++age) {
    if (next < yearly.size() && yearly[next].first == age) difference = yearly[next++].second;
    sum += age <= 85 ? difference : 0;
    plan.tables.cumulativeWithInterest[age] = sum;
  }
  return plan;
}

TEST(VerdictTest, ALateStartThatCrossesBackSaysSoAndWhereItStandsAtTheEnd) {
  const struct {
    const char* what;
    std::vector<std::pair<int, float>> yearly;  // from an age on, the difference of each year
    const char* verdict;
  } cases[] = {
      // Only the BASE CASE pays at 67: -30,000; the start at 68 gains 5,000 a year, back at
      // 0 at 73, then 1,000 a year to 10,000 at 83; at 84 it loses 10,046 (-46), at 85 812
      // more (-858): the dip of a start that has caught up.
      {"behind again to the end",
       {{62, 0}, {67, -30000}, {68, 5000}, {74, 1000}, {84, -10046}, {85, -812}},
       "Your start catches up with the BASE CASE at your age 73, in 2038, but falls behind "
       "again from your age 84, in 2049, and stays behind to 85."},
      // The same to -46 at 84, then 1,000 at 85: 954, ahead again at the last age.
      {"ahead again at the last age",
       {{62, 0}, {67, -30000}, {68, 5000}, {74, 1000}, {84, -10046}, {85, 1000}},
       "Your start catches up with the BASE CASE at your age 73, in 2038, but falls behind "
       "again from your age 84, in 2049, and is ahead again from your age 85, in 2050."},
      // 10,000 at 83 and 84, then a loss of 10,858 at 85: behind at the last age alone.
      {"behind at the last age only",
       {{62, 0}, {67, -30000}, {68, 5000}, {74, 1000}, {84, 0}, {85, -10858}},
       "Your start catches up with the BASE CASE at your age 73, in 2038, but falls behind "
       "again from your age 85, in 2050."},
      {"no dip",
       {{62, 0}, {67, -30000}, {68, 5000}},
       "Your start catches up with the BASE CASE at your age 73, in 2038."},
      // -5,000 at 72, then a loss of 2,000 a year: never back at 0.
      {"never back",
       {{62, 0}, {67, -30000}, {68, 5000}, {73, -2000}},
       "Your start does not catch up with the BASE CASE."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerdictSentence(PlanWithDifferences(68, c.yearly)), c.verdict) << c.what;
}

TEST(VerdictTest, AnEarlyStartThatCrossesBackSaysSoAndWhereItStandsAtTheEnd) {
  const struct {
    const char* what;
    std::vector<std::pair<int, float>> yearly;
    const char* verdict;
  } cases[] = {
      // Only the OPTION CASE pays from 64 to 66: 60,000 at 66; it loses 4,000 a year from
      // 67, 0 at 81 (not behind), -4,000 at 82; at 83 it gains 5,000: 1,000, and stays.
      {"ahead again to the end",
       {{62, 0}, {64, 20000}, {67, -4000}, {83, 5000}, {84, 0}},
       "Your optional case is better until your age 82, in 2047, but is ahead again from your "
       "age 83, in 2048, and stays ahead to 85."},
      // The same to 1,000 at 83, then -2,000 at 84 and 85: behind again, and a third change.
      {"ahead, then behind again",
       {{62, 0}, {64, 20000}, {67, -4000}, {83, 5000}, {84, -3000}, {85, 0}},
       "Your optional case is better until your age 82, in 2047, but is ahead again from your "
       "age 83, in 2048, falls behind again from your age 84, in 2049, and stays behind to 85."},
      {"no dip",
       {{62, 0}, {64, 20000}, {67, -4000}},
       "Your optional case is better until your age 82, in 2047."},
      // 60,000 less 19 years of 3,000 is still 3,000 at 85.
      {"never behind",
       {{62, 0}, {64, 20000}, {67, -3000}},
       "Your optional case is better until after you die."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VerdictSentence(PlanWithDifferences(64, c.yearly)), c.verdict) << c.what;
}

}  // namespace
}  // namespace velmora
