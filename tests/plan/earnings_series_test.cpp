// The wage index, taxable maximums, bend points and cost-of-living adjustments held in
// the program, against the published tables kept in tests/plan/data (each file names its
// source in the README).

#include "plan/earnings_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

const std::string kDataDir = VELMORA_TEST_DATA_DIR;

// The rows of a published table: the year, then its figures as written.
std::map<int, std::vector<std::string>> ReadTable(const std::string& name) {
  std::ifstream in(kDataDir + "/" + name);
  EXPECT_TRUE(in) << name;
  std::string line;
  std::getline(in, line);  // the header
  std::map<int, std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string field;
    std::getline(fields, field, ',');
    const int year = std::stoi(field);
    while (std::getline(fields, field, ',')) rows[year].push_back(field);
  }
  return rows;
}

// A published decimal such as 2799.16 or 2.8 in units of 10^-places, read digit by digit.
int32_t Scaled(const std::string& text, int places) {
  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  EXPECT_LE(fraction.size(), static_cast<size_t>(places)) << text;
  fraction.resize(static_cast<size_t>(places), '0');
  return std::stoi(whole + fraction);
}

void ExpectSeriesIs(const YearSeries& series, const std::map<int, std::vector<std::string>>& rows,
                    size_t column, int places) {
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(series.firstYear, rows.begin()->first);
  EXPECT_EQ(series.LastYear(), rows.rbegin()->first);
  EXPECT_EQ(series.values.size(), rows.size()) << "a year is missing from the table";
  for (const auto& [year, figures] : rows)
    EXPECT_EQ(series.At(year), Scaled(figures.at(column), places)) << year;
  EXPECT_FALSE(series.At(series.firstYear - 1));
  EXPECT_FALSE(series.At(series.LastYear() + 1));
}

TEST(EarningsSeries, HoldTheFourPublishedTablesYearForYear) {
  ExpectSeriesIs(AverageWageIndexCents(), ReadTable("ssa-awi.csv"), 0, 2);
  ExpectSeriesIs(TaxableMaximum(), ReadTable("ssa-taxable-maximum.csv"), 0, 0);
  const auto bendPoints = ReadTable("ssa-bend-points.csv");
  ExpectSeriesIs(FirstBendPoint(), bendPoints, 0, 0);
  ExpectSeriesIs(SecondBendPoint(), bendPoints, 1, 0);
  ExpectSeriesIs(CostOfLivingTenths(), ReadTable("ssa-cola.csv"), 0, 1);
}

TEST(EarningsSeries, FiguresOfTheCurrentRuleSetsAreThoseOfTheirNotices) {
  EXPECT_EQ(AverageWageIndexCents().At(2025), 7280033);
  EXPECT_EQ(TaxableMaximum().At(2026), 184500);
  EXPECT_EQ(TaxableMaximum().At(2027), 192300);
  EXPECT_EQ(FirstBendPoint().At(2026), 1286);
  EXPECT_EQ(SecondBendPoint().At(2026), 7749);
  EXPECT_EQ(FirstBendPoint().At(2027), 1340);
  EXPECT_EQ(SecondBendPoint().At(2027), 8077);
  EXPECT_EQ(CostOfLivingTenths().At(2025), 28);
  EXPECT_EQ(CostOfLivingTenths().At(2026), 36);
}

// Each year's bend points are $180 and $1,085 scaled by the wage index of two years
// before against that of 1977 ($9,779.44), rounded to the dollar.
TEST(EarningsSeries, BendPointsOfEveryYearFollowTheirFormula) {
  const int32_t base = *AverageWageIndexCents().At(1977);
  ASSERT_EQ(base, 977944);
  for (int year = FirstBendPoint().firstYear; year <= FirstBendPoint().LastYear(); ++year) {
    const int64_t index = *AverageWageIndexCents().At(year - 2);
    const auto scaled = [&](int64_t amount) {
      return static_cast<int32_t>(std::llround(static_cast<double>(amount * index) / base));
    };
    EXPECT_EQ(FirstBendPoint().At(year), scaled(180)) << year;
    EXPECT_EQ(SecondBendPoint().At(year), scaled(1085)) << year;
  }
}

}  // namespace
}  // namespace velmora
