#include "results/catch_up.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/age_span.h"
#include "plan/plan.h"

namespace velmora {
namespace {

// The catch-up age as a walk over every age finds it.
std::optional<int16_t> WalkedCatchUpAge(const AgeTable& cumulativeWithInterest) {
  bool behind = false;
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) {
    if (cumulativeWithInterest[age] < 0)
      behind = true;
    else if (behind)
      return static_cast<int16_t>(age);
  }
  return std::nullopt;
}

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
      {"back at the first age of the second block", 1, 17, 0, 17},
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

TEST(CatchUpTest, AgreesWithAWalkOverEveryAgeWhereverTheStretchesBeginAndEnd) {
  Plan plan;
  AgeTable& table = plan.tables.cumulativeWithInterest;
  table.fill(-1);  // ages outside the computed ones do not count
  for (int behindFrom = kFirstComputedAge; behindFrom <= kLastComputedAge; ++behindFrom) {
    for (int backAt = behindFrom + 1; backAt <= kLastComputedAge + 1; ++backAt) {
      for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age)
        table[age] = age < behindFrom ? -0.0f : age < backAt ? -1.0f : 1.0f;
      ASSERT_EQ(CatchUpAge(plan), WalkedCatchUpAge(table))
          << "behind from " << behindFrom << ", back at " << backAt;
    }
  }
}

}  // namespace
}  // namespace velmora
