// The check of the benefit cut: a year from the year after today's to 2100, a percent
// from 0 to 100, and a message naming the field to change.

#include "plan/benefit_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmora {
namespace {

constexpr int kTodayYear = 2027;

struct CutCase {
  const char* name;
  BenefitCut cut;
  const char* problem;  // empty when the cut is taken
};

const CutCase kCutCases[] = {
    {"TrusteesProjection", {2033, 23}, ""},
    {"NextYearNoCut", {2028, 0}, ""},
    {"LastYearWholeCut", {2100, 100}, ""},
    {"TodaysYear", {2027, 23}, "benefitCut.year: must be a year from 2028 to 2100, not 2027"},
    {"After2100", {2101, 23}, "benefitCut.year: must be a year from 2028 to 2100, not 2101"},
    {"NegativePercent",
     {2033, -0.5},
     "benefitCut.percent: must be a number from 0 to 100, not -0.5"},
    {"AboveWhole", {2033, 120}, "benefitCut.percent: must be a number from 0 to 100, not 120"},
    {"NotANumber",
     {2033, std::nan("")},
     "benefitCut.percent: must be a number from 0 to 100, not nan"},
};

class BenefitCutTest : public testing::TestWithParam<CutCase> {};

TEST_P(BenefitCutTest, TakenOrRefusedWithTheFieldToChange) {
  const CutCase& c = GetParam();
  EXPECT_EQ(BenefitCutProblem(c.cut, kTodayYear), c.problem);
}

INSTANTIATE_TEST_SUITE_P(Cuts, BenefitCutTest, testing::ValuesIn(kCutCases),
                         [](const testing::TestParamInfo<CutCase>& cutCase) {
                           return std::string(cutCase.param.name);
                         });

TEST(BenefitCut, TheFirstYearFollowsToday) {
  EXPECT_EQ(BenefitCutProblem({2027, 10}, 2026), "");
  EXPECT_NE(BenefitCutProblem({2027, 10}, 2027), "");
}

}  // namespace
}  // namespace velmora
