// The exempt amounts of the earnings test against their publication: SSA's fact sheet of
// the 2026 cost-of-living adjustment ($24,480 a year before the year of full retirement
// age, $65,160 in that year) and its notice of October 2026 for 2027 ($25,560, $67,920).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plan/benefit_law.h"

namespace velmora {
namespace {

struct PublishedYear {
  int year;
  int beforeFraYear;
  int inFraYear;
};

class ExemptAmountsTest : public testing::TestWithParam<PublishedYear> {};

TEST_P(ExemptAmountsTest, BothAmountsAreThePublishedOnes) {
  const PublishedYear& published = GetParam();
  EXPECT_EQ(EarningsTestExemptAmounts().At(published.year), published.beforeFraYear);
  EXPECT_EQ(FraYearExemptAmounts().At(published.year), published.inFraYear);
}

INSTANTIATE_TEST_SUITE_P(SsaFigures, ExemptAmountsTest,
                         testing::Values(PublishedYear{2026, 24480, 65160},
                                         PublishedYear{2027, 25560, 67920}),
                         [](const testing::TestParamInfo<PublishedYear>& yearCase) {
                           return "Year" + std::to_string(yearCase.param.year);
                         });

TEST(ExemptAmounts, AYearNotPublishedHasNone) {
  EXPECT_EQ(FraYearExemptAmounts().At(2025), std::nullopt);
  EXPECT_EQ(FraYearExemptAmounts().At(2028), std::nullopt);
}

}  // namespace
}  // namespace velmora
