#include "views/grid_reading.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Rows from life expectancy 63 on, each with its best start age.
std::vector<GridRow> RowsWithBest(const std::vector<std::pair<int, int16_t>>& stretches) {
  std::vector<GridRow> rows;
  int16_t life = 63;
  for (const auto& [count, startAge] : stretches)
    for (int i = 0; i < count; ++i) {
      GridRow& row = rows.emplace_back();
      row.lifeExpectancy = life++;
      row.bestStartAge = startAge;
    }
  return rows;
}

TEST(GridReadingTest, NamesEachStretchOfLifeExpectanciesWithItsBestStartAge) {
  const struct {
    std::vector<std::pair<int, int16_t>> stretches;  // rows, best start age
    const char* reading;
  } cases[] = {
      {{{14, 62}, {7, 67}, {16, 70}},
       "start at 62 if you live to 76 or less, at 67 from 77 to 83, at 70 from 84"},
      {{{37, 65}}, "start at 65 whatever your life expectancy, from 63 to 99"},
      {{{1, 62}, {36, 64}}, "start at 62 if you live to 63 or less, at 64 from 64"},
      {{{2, 62}, {1, 63}, {34, 66}},
       "start at 62 if you live to 64 or less, at 63 if you live to 65, at 66 from 66"},
      // A best age that comes back is named again, in its place.
      {{{5, 62}, {5, 65}, {27, 62}},
       "start at 62 if you live to 67 or less, at 65 from 68 to 72, at 62 from 73"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GridReading(RowsWithBest(c.stretches), RuleSet::k1994), c.reading);
  EXPECT_EQ(GridReading({}, RuleSet::k1994), "");
}

// Every row's best start is below its life, so a stretch that begins at its first row
// recommends a start that each of its lives reaches; "or less" would take in lives that
// end before the start.
TEST(GridReadingTest, UnderCurrentLawTheFirstStretchBeginsAtTheGridsFirstLife) {
  const struct {
    std::vector<std::pair<int, int16_t>> stretches;
    const char* reading;
  } cases[] = {
      {{{2, 62}, {1, 64}, {34, 66}},
       "start at 62 if you live from 63 to 64, at 64 if you live to 65, at 66 from 66"},
      {{{1, 62}, {36, 64}}, "start at 62 if you live to 63, at 64 from 64"},
      {{{37, 65}}, "start at 65 whatever your life expectancy, from 63 to 99"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GridReading(RowsWithBest(c.stretches), RuleSet::k2027), c.reading);
}

}  // namespace
}  // namespace velmora
