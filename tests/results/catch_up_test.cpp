#include "results/catch_up.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/age_span.h"
#include "plan/plan.h"

namespace velmora {
namespace {

std::optional<int16_t> CatchUpAgeOf(const AgeTable& cumulativeWithInterest) {
  Plan plan;
  plan.tables.cumulativeWithInterest = cumulativeWithInterest;
  return CatchUpAge(plan);
}

TEST(CatchUpTest, TheFirstAgeBackAtZeroAfterBeingBehind) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    int behindFrom, backAt;  // behind (-100) from behindFrom up to backAt, 0 from there
    float back;
    std::optional<int16_t> want;
  } cases[] = {
      {"never behind", 151, 151, 0, std::nullopt},
      {"behind from 65, back at 80", 65, 80, 0, 80},
      {"behind at the first age only", 1, 2, 0, 2},
      {"behind at the last age only", 150, 151, 0, std::nullopt},
      {"back at the last age", 140, 150, 0, 150},
      {"a -0 is not behind", 70, 90, -0.0f, 90},
      {"a NaN is not behind", 70, 90, kNan, 90},
  };
  for (const auto& c : cases) {
    AgeTable table{};
    for (int age = c.behindFrom; age < c.backAt; ++age) table[age] = -100;
    for (int age = c.backAt; age <= kLastComputedAge; ++age) table[age] = c.back;
    EXPECT_EQ(CatchUpAgeOf(table), c.want) << c.what;
  }
}

TEST(CatchUpTest, AgesOutsideTheComputedOnesDoNotCount) {
  AgeTable table;
  table.fill(-1);
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) table[age] = 1;
  EXPECT_EQ(CatchUpAgeOf(table), std::nullopt) << "behind at 0 only";
  table[kLastComputedAge] = -1;
  EXPECT_EQ(CatchUpAgeOf(table), std::nullopt) << "back only past the computed ages";
}

}  // namespace
}  // namespace velmora
