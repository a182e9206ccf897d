// The statement's own estimates in words, as the Social Security screen and --explain
// give them beside the benefit worked out from the record.

#include "session/record_words.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

StatedEstimate Estimate(const char* name, std::optional<int> years, int months,
                        std::optional<int> dollars) {
  StatedEstimate e;
  e.name = name;
  e.years = years;
  e.months = months;
  e.dollars = dollars;
  return e;
}

const StatedEstimate kEarly = Estimate("EarlyRetirement", 62, 0, 2175);
const StatedEstimate kFull = Estimate("FullRetirement", 67, 0, 3108);
const StatedEstimate kDelayed = Estimate("DelayedRetirement", 70, 0, 3854);

TEST(RecordWords, EstimatesInOneSentence) {
  const struct {
    const char* label;
    std::vector<StatedEstimate> estimates;
    std::string want;
  } cases[] = {
      {"none", {}, ""},
      {"without an amount", {Estimate("FullRetirement", 67, 0, std::nullopt)}, ""},
      {"one", {kFull}, "SSA's statement estimates $3,108 a month at 67."},
      {"two", {kEarly, kFull}, "SSA's statement estimates $2,175 a month at 62 and $3,108 at 67."},
      {"three",
       {kEarly, kFull, kDelayed},
       "SSA's statement estimates $2,175 a month at 62, $3,108 at 67 and $3,854 at 70."},
      {"months and one left out",
       {Estimate("FullRetirement", 66, 10, 2980), Estimate("Other", std::nullopt, 0, 100)},
       "SSA's statement estimates $2,980 a month at 66 and 10 months."},
  };
  for (const auto& c : cases) EXPECT_EQ(StatedEstimatesText(c.estimates), c.want) << c.label;
}

// The screen's line is the estimate at full retirement age alone, within the window's 59
// columns even with months.
TEST(RecordWords, FullRetirementEstimateFitsALineOfTheScreen) {
  EXPECT_EQ(FullRetirementEstimateLine({kEarly, kFull, kDelayed}),
            "SSA: $3,108 at 67, if your last wages go on.");
  EXPECT_EQ(FullRetirementEstimateLine({kEarly, kDelayed}), "");
  const std::string longest =
      FullRetirementEstimateLine({Estimate("FullRetirement", 66, 11, 99999)});
  EXPECT_EQ(longest, "SSA: $99,999 at 66 and 11 months, if your last wages go on.");
  EXPECT_LE(longest.size(), 59u);
}

TEST(RecordWords, AgeInWords) {
  EXPECT_EQ(AgeInWords(67, 0), "67");
  EXPECT_EQ(AgeInWords(66, 1), "66 and 1 month");
  EXPECT_EQ(AgeInWords(66, 10), "66 and 10 months");
}

}  // namespace
}  // namespace velmora
