// The life table in the program against the published table it comes from: every q of
// both sexes as the file of SSA's figures gives it, with the table's own anchors.

#include "plan/life_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The macro comes from the build and is a string literal, so the compiler joins it with the file
// name into one constant.
const char* const kTableFile = VELMORA_TEST_DATA_DIR "/life-table-2023.csv";

struct PublishedRow {
  int age;
  double qMale;
  double qFemale;
};

// age,q_male,l_male,e_male,q_female,l_female,e_female
std::vector<PublishedRow> PublishedRows() {
  // A file that cannot be opened raises nothing here: the reads fail, the result is empty, and the
  // row count in the test reports it with the path.
  std::ifstream file(kTableFile);
  std::string line;
  // The header has to go first, because std::stoi would throw on the word "age".
  std::getline(file, line);
  std::vector<PublishedRow> rows;
  while (std::getline(file, line)) {
    std::vector<std::string> cells;
    std::stringstream fields(line);
    // getline yields no cell after a trailing comma, so a row with an empty last field has six
    // cells and is reported.
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    if (cells.size() != 7) {
      ADD_FAILURE() << "not a row of the table: " << line;
      continue;
    }
    rows.push_back({std::stoi(cells[0]), std::stod(cells[1]), std::stod(cells[4])});
  }
  return rows;
}

TEST(LifeTable2023, EveryProbabilityIsThePublishedOne) {
  const std::vector<PublishedRow> rows = PublishedRows();
  // Ages start at 0, hence one row more than the last age.
  ASSERT_EQ(rows.size(), static_cast<size_t>(kLifeTableLastAge + 1)) << "read from " << kTableFile;
  const LifeTable& table = LifeTable2023();
  for (const PublishedRow& row : rows) {
    // Stops before an age past the table is looked up.
    ASSERT_LE(row.age, kLifeTableLastAge);
    EXPECT_EQ(table.DeathProbability(Sex::kMale, row.age), row.qMale) << "male, age " << row.age;
    EXPECT_EQ(table.DeathProbability(Sex::kFemale, row.age), row.qFemale)
        << "female, age " << row.age;
  }
}

TEST(LifeTable2023, SpotValuesOfTheTable) {
  const LifeTable& table = LifeTable2023();
  EXPECT_EQ(table.DeathProbability(Sex::kMale, 62), 0.013196);
  EXPECT_EQ(table.DeathProbability(Sex::kFemale, 62), 0.008220);
  EXPECT_EQ(table.DeathProbability(Sex::kMale, 80), 0.055633);
  EXPECT_EQ(table.DeathProbability(Sex::kFemale, 80), 0.041183);
  EXPECT_EQ(std::string(table.name), "SSA period life table 2023");
}

}  // namespace
}  // namespace velmora
