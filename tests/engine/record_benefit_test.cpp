// The benefit from a record of taxed earnings, against figures worked by hand from the
// published tables (wage index, taxable maximums, bend points, cost-of-living
// adjustments) and against the administration's own worked case.

#include "engine/record_benefit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "plan/benefit_law.h"
#include "plan/earnings_series.h"

namespace velmora {
namespace {

constexpr int kFullRetirementAt66 = 66 * 12;
constexpr int kFullRetirementAt67 = 67 * 12;

RecordAssumptions Assumed(int birthYear, int ruleYear, std::optional<int32_t> future = std::nullopt,
                          const AgeTable* wages = nullptr,
                          int fullRetirementMonths = kFullRetirementAt67) {
  RecordAssumptions a;
  a.birthYear = birthYear;
  a.ruleYear = ruleYear;
  a.fullRetirementMonths = fullRetirementMonths;
  a.futureEarnings = future;
  a.earnedIncome = wages;
  return a;
}

void Earn(EarningsRecord& record, int year, std::optional<int64_t> dollars) {
  RecordedYear y;
  y.year = static_cast<int16_t>(year);
  if (dollars) y.cents = *dollars * 100;
  record.years.push_back(y);
}

// The same dollars in every year from first to last.
EarningsRecord Steady(int first, int last, int64_t dollars) {
  EarningsRecord record;
  for (int year = first; year <= last; ++year) Earn(record, year, dollars);
  return record;
}

// The formula has been the same since the bend points began in 1979.
RecordBenefit Computed(const EarningsRecord& record, const RecordAssumptions& assumed) {
  std::variant<RecordBenefit, std::string> result =
      ComputeRecordBenefit(BenefitLawOf2026(), record, assumed);
  if (const std::string* problem = std::get_if<std::string>(&result)) {
    ADD_FAILURE() << *problem;
    return {};
  }
  return std::get<RecordBenefit>(result);
}

const WorkedYear& YearOf(const RecordBenefit& benefit, int year) {
  for (const WorkedYear& w : benefit.years) {
    if (w.year == year) return w;
  }
  static const WorkedYear kNone;
  ADD_FAILURE() << "no year " << year;
  return kNone;
}

// ssa.gov/oact/ProgData/retirebenefit2.html: born 1951, the taxable maximum earned every
// year from 1977 to 2016, the benefit figured in 2017.
EarningsRecord MaximumEarner1977To(int lastYear) {
  EarningsRecord record;
  for (int year = 1977; year <= lastYear; ++year) Earn(record, year, *TaxableMaximum().At(year));
  return record;
}

const RecordAssumptions kWorkedCase =
    Assumed(1951, 2017, std::nullopt, nullptr, kFullRetirementAt66);

TEST(RecordBenefit, SsaWorkedCaseCountsTheYearsFrom62AndRoundsEachAdjustment) {
  const RecordBenefit b = Computed(MaximumEarner1977To(2016), kWorkedCase);
  EXPECT_EQ(b.eligibilityYear, 2013);
  EXPECT_EQ(b.indexingYear, 2011);
  EXPECT_EQ(b.averageMonthlyEarnings, 8843);
  EXPECT_EQ(b.firstBendPoint, 791);
  EXPECT_EQ(b.secondBendPoint, 4768);
  EXPECT_EQ(b.formulaCents, 259579);
  EXPECT_EQ(b.eligibilityBenefitCents, 259570);
  // December 2013 to 2016: 1.5, 1.7, 0.0 and 0.3 %, each rounded down to the dime; one
  // rounding at the end would give $2,687.40.
  const std::vector<int64_t> steps = {263460, 267930, 267930, 268730};
  ASSERT_EQ(b.adjustments.size(), steps.size());
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(b.adjustments[i].december, 2013 + static_cast<int>(i));
    EXPECT_EQ(b.adjustments[i].benefitCents, steps[i]) << b.adjustments[i].december;
  }
  EXPECT_EQ(b.benefitCents, 268730);
  EXPECT_EQ(b.monthlyBenefit, 2687);
  EXPECT_EQ(YearOf(b, 2013).indexFactor, 1.0);
  EXPECT_TRUE(YearOf(b, 2016).counted);
}

TEST(RecordBenefit, SsaWorkedCaseWithoutTheYearsFrom62GivesTheLowerFigure) {
  const RecordBenefit b = Computed(MaximumEarner1977To(2012), kWorkedCase);
  EXPECT_EQ(b.averageMonthlyEarnings, 8539);
  EXPECT_EQ(b.benefitCents, 264010);
  EXPECT_EQ(YearOf(b, 2014).source, EarningsSource::kNotInRecord);
}

// The second anchor: born 1964, $50,000 every year from 1986 to 2025, under 2026.
TEST(RecordBenefit, SteadyEarnerOf62In2026) {
  const AgeTable noWages{};
  const RecordBenefit b =
      Computed(Steady(1986, 2025, 50000), Assumed(1964, 2026, std::nullopt, &noWages));
  EXPECT_EQ(b.indexingYear, 2024);
  EXPECT_EQ(b.averageMonthlyEarnings, 9159);
  EXPECT_EQ(b.firstBendPoint, 1286);
  EXPECT_EQ(b.secondBendPoint, 7749);
  EXPECT_EQ(b.benefitCents, 343700);
  EXPECT_EQ(b.monthlyBenefit, 3437);
  EXPECT_TRUE(b.adjustments.empty());
  // 1986: capped at $42,000, x 69,846.57 / 17,321.82, to the cent; 2024 and 2025 at face
  // value.
  EXPECT_EQ(YearOf(b, 1986).cappedCents, 4200000);
  EXPECT_EQ(YearOf(b, 1986).indexedCents, 16935610);
  EXPECT_EQ(YearOf(b, 2024).indexedCents, 5000000);
  EXPECT_EQ(YearOf(b, 2025).indexedCents, 5000000);
  EXPECT_EQ(YearOf(b, 2030).source, EarningsSource::kPlanWages);
  EXPECT_EQ(b.years.back().year, 2030);  // the year of 66, before full retirement age
}

TEST(RecordBenefit, EarningsAboveTheTaxableMaximumCountUpToIt) {
  EarningsRecord record;
  Earn(record, 2000, 100000);  // the maximum of 2000 is $76,200
  const RecordBenefit b = Computed(record, Assumed(1964, 2026, 0));
  const WorkedYear& y = YearOf(b, 2000);
  EXPECT_EQ(y.earningsCents, 10000000);
  EXPECT_EQ(y.taxableMaximum, 76200);
  EXPECT_EQ(y.cappedCents, 7620000);
  // x 69,846.57 / 32,154.82, to the cent.
  EXPECT_EQ(y.indexedCents, 16552133);
}

// Years that the record does not settle, for a worker past 62: a gap counts nothing, and
// a year from 62 on not yet posted or still to come brings the plan's wages of its age.
TEST(RecordBenefit, GapsUnpostedYearsAndYearsToCome) {
  EarningsRecord record;
  Earn(record, 2022, 84000);
  Earn(record, 2024, 84000);
  Earn(record, 2025, std::nullopt);
  AgeTable wages{};
  wages[64] = 42000;  // 2026, a year from 62 on
  const RecordBenefit b = Computed(record, Assumed(1962, 2026, 30000, &wages));
  EXPECT_EQ(YearOf(b, 2023).source, EarningsSource::kNotInRecord);
  EXPECT_EQ(YearOf(b, 2023).indexedCents, 0);
  // 2025 is the year of 63: not posted from 62 on takes the plan's wages of that age (none).
  EXPECT_EQ(YearOf(b, 2025).source, EarningsSource::kPlanWages);
  EXPECT_EQ(YearOf(b, 2025).earningsCents, 0);
  EXPECT_EQ(YearOf(b, 2026).source, EarningsSource::kPlanWages);
  EXPECT_EQ(YearOf(b, 2026).earningsCents, 4200000);
  EXPECT_EQ(b.years.back().year, 2028);
  // 84,000 + 84,000 + 42,000 over 420 months: AIME 500, PIA $450.00 with the bend points
  // of 2024; then December 2024 (2.5 %) and 2025 (2.8 %): 461.20, 474.10.
  EXPECT_EQ(b.averageMonthlyEarnings, 500);
  EXPECT_EQ(b.bendPointYear, 2024);
  EXPECT_EQ(b.eligibilityBenefitCents, 45000);
  EXPECT_EQ(b.benefitCents, 47410);
  EXPECT_EQ(b.monthlyBenefit, 474);
}

TEST(RecordBenefit, UnpostedYearBefore62TakesFutureEarningsCappedByItsYear) {
  EarningsRecord record;
  Earn(record, 2024, 50000);
  Earn(record, 2025, std::nullopt);
  const RecordBenefit b = Computed(record, Assumed(1970, 2026, 190000));
  EXPECT_EQ(YearOf(b, 2025).source, EarningsSource::kFuture);
  EXPECT_EQ(YearOf(b, 2025).cappedCents, 17610000);  // the maximum of 2025
  EXPECT_EQ(YearOf(b, 2026).cappedCents, 18450000);
  EXPECT_EQ(YearOf(b, 2031).source, EarningsSource::kFuture);  // the year of 61
  EXPECT_EQ(YearOf(b, 2032).source, EarningsSource::kPlanWages);
}

TEST(RecordBenefit, FewerThan35YearsAverageOver420Months) {
  // Born 1964: 2024 and 2025 count at face value; nothing after them.
  const RecordBenefit b = Computed(Steady(2024, 2025, 42000), Assumed(1964, 2026, 0));
  EXPECT_EQ(b.countedCents, 8400000);
  EXPECT_EQ(b.averageMonthlyEarnings, 200);  // 84,000 / 420
  EXPECT_EQ(b.benefitCents, 18000);          // 90 % below the first bend point
}

// A worker of 46 in 2026: the years to 61 in the wages of today, the bend points of 2026
// rather than of the year of 62, and no adjustment yet.
TEST(RecordBenefit, YoungerWorkerIsFiguredInTodaysDollars) {
  const RecordBenefit b = Computed(Steady(2024, 2025, 60000), Assumed(1980, 2026));
  EXPECT_EQ(b.futureEarnings, 60000);  // the last posted year's
  EXPECT_EQ(b.indexingYear, 2024);
  EXPECT_EQ(b.bendPointYear, 2026);
  EXPECT_EQ(YearOf(b, 2041).indexedCents, 6000000);  // the year of 61
  // 18 years of $60,000 over 420 months: AIME 2,571; 0.9 x 1,286 + 0.32 x 1,285 = 1,568.60.
  EXPECT_EQ(b.averageMonthlyEarnings, 2571);
  EXPECT_EQ(b.benefitCents, 156860);
  EXPECT_TRUE(b.adjustments.empty());
}

TEST(RecordBenefit, UnderTheRulesOf2027TheLatestFiguresAreThoseOf2027) {
  EarningsRecord record = Steady(2024, 2026, 60000);
  const RecordBenefit b = Computed(record, Assumed(1980, 2027));
  EXPECT_EQ(b.indexingYear, 2025);
  // 2024: $60,000 x 72,800.33 / 69,846.57 = 62,537.36; 2025 to 2041 at $60,000: AIME
  // 2,577; 0.9 x 1,340 + 0.32 x 1,237 = 1,601.84.
  EXPECT_EQ(YearOf(b, 2024).indexedCents, 6253736);
  EXPECT_EQ(b.firstBendPoint, 1340);
  EXPECT_EQ(b.secondBendPoint, 8077);
  EXPECT_EQ(b.averageMonthlyEarnings, 2577);
  EXPECT_EQ(b.benefitCents, 160180);
  EXPECT_EQ(YearOf(b, 2027).taxableMaximum, 192300);
  EXPECT_EQ(YearOf(b, 2035).taxableMaximum, 192300);  // later years at 2027's maximum
}

TEST(RecordBenefit, OnlyThe35HighestYearsCount) {
  EarningsRecord record = Steady(1980, 2025, 10000);
  Earn(record, 1979, 100);  // the lowest of 47 years
  const RecordBenefit b = Computed(record, Assumed(1962, 2026));
  int counted = 0;
  int64_t lowestCounted = INT64_MAX, highestLeft = 0;
  for (const WorkedYear& w : b.years) {
    counted += w.counted ? 1 : 0;
    if (w.counted) lowestCounted = std::min(lowestCounted, w.indexedCents);
    if (!w.counted) highestLeft = std::max(highestLeft, w.indexedCents);
  }
  EXPECT_EQ(counted, 35);
  EXPECT_GE(lowestCounted, highestLeft);
  EXPECT_FALSE(YearOf(b, 1979).counted);
}

// Earnings are counted from 1951 (20 CFR 404.211(a)), and no one earns before being born:
// the working starts at the later of the two, so that no age is below 0.
TEST(RecordBenefit, YearsBefore1951OrBeforeBirthAreLeftOut) {
  struct Case {
    const char* label;
    int birthYear;
    int firstListed;
    int firstWorked;
  };
  for (const Case& c : {Case{"born 1930: from 1951", 1930, 1940, 1951},
                        Case{"born 1964: from the year of birth", 1964, 1951, 1964}}) {
    EarningsRecord record;
    Earn(record, c.firstListed, 3000);
    Earn(record, 1990, 3600);
    const RecordBenefit b = Computed(record, Assumed(c.birthYear, 2026, 0));
    ASSERT_FALSE(b.years.empty()) << c.label;
    EXPECT_EQ(b.years.front().year, c.firstWorked) << c.label;
    EXPECT_GE(b.years.front().age, 0) << c.label;
  }
}

TEST(RecordBenefit, RuleSetYearWithoutItsPublishedFiguresIsNamed) {
  const std::variant<RecordBenefit, std::string> result =
      ComputeRecordBenefit(BenefitLawOf2026(), Steady(2024, 2025, 50000), Assumed(1980, 2030));
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result),
            "the figures held end before 2028: no wage index of 2028");
}

}  // namespace
}  // namespace velmora
