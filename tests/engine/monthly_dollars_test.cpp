// Cost-of-living adjustments and constant dollars by month, worked by hand from the
// household sheet's rule: a benefit of $1,000 in today's dollars (2027), prices rising 2 %
// a year and a 3 % adjustment every December from the December of the year in which the
// record's holder attains 62; 1.02^2 = 1.0404, 1.02^3 = 1.061208, 1.03^2 = 1.0609.

#include "engine/monthly_dollars.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plan/month.h"

namespace velmora {
namespace {

constexpr int kTodayYear = 2027;
constexpr DollarRates kRates{kTodayYear, 2, 3};

struct FactorCase {
  const char* name;
  int recordYearOf62;
  Month month;
  double factor;
  double paid;  // of $1,000
};

const FactorCase kFactorCases[] = {
    {"BeforeTheYearOf62GrowsWithPrices", 2030, MonthOf(2029, 6), 1.0404, 1040},
    {"DecemberBeforeTheYearOf62HasNoAdjustment", 2030, MonthOf(2029, 12), 1.0404, 1040},
    {"NovemberOfTheYearOf62", 2030, MonthOf(2030, 11), 1.061208, 1061},
    {"DecemberOfTheYearOf62IsAdjusted", 2030, MonthOf(2030, 12), 1.09304424, 1093},
    {"JanuaryAfterTheYearOf62", 2030, MonthOf(2031, 1), 1.09304424, 1093},
    {"SecondDecember", 2030, MonthOf(2031, 12), 1.1258355672, 1125},
    {"PastSixtyTwoTodaysMonth", 2020, MonthOf(2027, 1), 1, 1000},
    {"PastSixtyTwoFirstDecemberIsTodaysYears", 2020, MonthOf(2027, 12), 1.03, 1030},
    {"PastSixtyTwoTwoDecembersOn", 2020, MonthOf(2029, 3), 1.0609, 1060},
    {"SixtyTwoInTodaysYear", 2027, MonthOf(2027, 12), 1.03, 1030},
};

class NominalFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(NominalFactorTest, PricesUpToTheYearOf62ThenEveryDecembersAdjustment) {
  const FactorCase& c = GetParam();
  const double factor = NominalFactor(kRates, c.month, c.recordYearOf62);
  EXPECT_DOUBLE_EQ(factor, c.factor);
  EXPECT_EQ(PaidAmount(1000, factor, 1), c.paid);
}

// The rows step each record's factor on from today's January: the same factors, but for
// the last bits, across the year of 62 and each December.
TEST_P(NominalFactorTest, SteppedMonthByMonthFromTodaysJanuary) {
  const FactorCase& c = GetParam();
  double factor = 1;
  for (Month month = JanuaryOf(kTodayYear); month < c.month; month = month + 1)
    factor = NextNominalFactor(kRates, month, c.recordYearOf62, factor);
  EXPECT_NEAR(factor, c.factor, 1e-12);
  EXPECT_EQ(PaidAmount(1000, factor, 1), c.paid);
}

INSTANTIATE_TEST_SUITE_P(Sheet, NominalFactorTest, testing::ValuesIn(kFactorCases),
                         [](const testing::TestParamInfo<FactorCase>& factorCase) {
                           return std::string(factorCase.param.name);
                         });

TEST(NominalFactor, WithoutRatesEveryMonthIsInTodaysDollars) {
  const DollarRates none{kTodayYear, 0, 0};
  for (Month month = MonthOf(2027, 1); month <= MonthOf(2060, 12); month = month + 1)
    ASSERT_EQ(NominalFactor(none, month, 2030), 1.0) << MonthText(month);
  // A start at 62, 59 months before full retirement age: $704.1666... is paid as $704
  // (the household sheet's first anchor).
  EXPECT_EQ(PaidAmount(1000.0 * 2535 / 3600, NominalFactor(none, MonthOf(2027, 6), 2027), 1), 704);
}

struct CutCase {
  const char* name;
  std::optional<BenefitCut> cut;
  int year;
  double exact;
  double paid;
};

// The 2025 Trustees Report's 77 % payable from 2033, and the ends of the range.
const CutCase kCutCases[] = {
    {"NoCut", std::nullopt, 2040, 1000, 1000},
    {"TheYearBeforeTheCut", BenefitCut{2033, 23}, 2032, 1000, 1000},
    {"TrusteesSeventySevenPercent", BenefitCut{2033, 23}, 2033, 1000, 770},
    {"LaterYearsStayCut", BenefitCut{2033, 23}, 2050, 1000, 770},
    {"ZeroPercent", BenefitCut{2033, 0}, 2033, 1000, 1000},
    {"WholeCut", BenefitCut{2033, 100}, 2033, 1000, 0},
    // 704.1666... x 0.99 = 697.125: cut before the truncation, not $704 x 0.99 = 696.96.
    {"CutBeforeTruncation", BenefitCut{2033, 1}, 2033, 1000.0 * 2535 / 3600, 697},
};

class BenefitCutFactorTest : public testing::TestWithParam<CutCase> {};

TEST_P(BenefitCutFactorTest, EveryAmountFromTheCutsYearOn) {
  const CutCase& c = GetParam();
  EXPECT_EQ(PaidAmount(c.exact, 1, CutFactor(c.cut, c.year)), c.paid);
}

INSTANTIATE_TEST_SUITE_P(Sheet, BenefitCutFactorTest, testing::ValuesIn(kCutCases),
                         [](const testing::TestParamInfo<CutCase>& cutCase) {
                           return std::string(cutCase.param.name);
                         });

TEST(RowInTodaysDollars, DeflatedByPricesThenTruncated) {
  // Twelve months of $1,040 in 2029: 12,480 / 1.0404 = 11,995.39.
  EXPECT_EQ(RowInTodaysDollars(kRates, 2029, 12 * 1040), 11995);
  EXPECT_EQ(RowInTodaysDollars(kRates, kTodayYear, 12 * 1040), 12480);
  // Prices falling 2 %: 9,800 in 2028 is 10,000 of today's.
  EXPECT_EQ(RowInTodaysDollars({kTodayYear, -2, 0}, 2028, 9800), 10000);
}

}  // namespace
}  // namespace velmora
