// The life tables in the program against the published tables they come from: every q of
// both sexes as the files of SSA's figures give them, with the tables' own anchors.

#include "plan/life_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

const std::string kDataDir = VELMORA_TEST_DATA_DIR;

// One row of a published table, each figure as written under its column's name.
using PublishedRow = std::map<std::string, std::string>;

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream fields(line);
  for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
  return cells;
}

std::vector<PublishedRow> PublishedRows(const std::string& name) {
  std::ifstream file(kDataDir + "/" + name);
  EXPECT_TRUE(file) << name;
  std::string line;
  std::getline(file, line);
  const std::vector<std::string> columns = Cells(line);
  std::vector<PublishedRow> rows;
  while (std::getline(file, line)) {
    const std::vector<std::string> cells = Cells(line);
    if (cells.size() != columns.size()) {
      ADD_FAILURE() << name << ": not a row of the table: " << line;
      continue;
    }
    PublishedRow& row = rows.emplace_back();
    for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
  }
  return rows;
}

int WholeOf(const PublishedRow& row, const std::string& column) {
  return std::stoi(row.at(column));
}

double FigureOf(const PublishedRow& row, const std::string& column) {
  return std::stod(row.at(column));
}

TEST(LifeTable2023, EveryProbabilityIsThePublishedOne) {
  const std::vector<PublishedRow> rows = PublishedRows("life-table-2023.csv");
  ASSERT_EQ(rows.size(), static_cast<size_t>(kLifeTableLastAge + 1));
  const LifeTable& table = LifeTable2023();
  for (const PublishedRow& row : rows) {
    const int age = WholeOf(row, "age");
    ASSERT_LE(age, kLifeTableLastAge);
    EXPECT_EQ(table.DeathProbability(Sex::kMale, age), FigureOf(row, "q_male")) << "male " << age;
    EXPECT_EQ(table.DeathProbability(Sex::kFemale, age), FigureOf(row, "q_female"))
        << "female " << age;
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

// The period kind is the one table for every year of birth, inside the cohorts' years or not.
TEST(LifeTable2023, IsThePeriodKindForEveryBirthYear) {
  for (const int birthYear : {1900, 1925, 1964, 1995, 2030}) {
    EXPECT_EQ(&LifeTableOf(LifeTableKind::kPeriod, birthYear), &LifeTable2023()) << birthYear;
    for (int age = 0; age <= kLifeTableLastAge; ++age)
      EXPECT_EQ(DeathProbability(LifeTableKind::kPeriod, Sex::kFemale, birthYear, age),
                LifeTable2023().DeathProbability(Sex::kFemale, age));
  }
}

const char* const kCohortFile = "cohort-life-table-2025.csv";
const Sex kBothSexes[] = {Sex::kMale, Sex::kFemale};

std::string ColumnOf(const std::string& figure, Sex sex) {
  return figure + (sex == Sex::kMale ? "_male" : "_female");
}

// Every row, birth year by birth year and age by age, against the published q.
TEST(CohortLifeTable2025, EveryProbabilityIsThePublishedOne) {
  const std::vector<PublishedRow> rows = PublishedRows(kCohortFile);
  const int years = kCohortLastBirthYear - kCohortFirstBirthYear + 1;
  ASSERT_EQ(rows.size(), static_cast<size_t>(years * (kLifeTableLastAge + 1)));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int birthYear = WholeOf(rows[i], "birthYear");
    const int age = WholeOf(rows[i], "age");
    // The file runs from the first year of birth to the last, each from age 0 to the last.
    ASSERT_EQ(birthYear, kCohortFirstBirthYear + static_cast<int>(i) / (kLifeTableLastAge + 1));
    ASSERT_EQ(age, static_cast<int>(i) % (kLifeTableLastAge + 1));
    for (const Sex sex : kBothSexes)
      EXPECT_EQ(DeathProbability(LifeTableKind::kCohort, sex, birthYear, age),
                FigureOf(rows[i], ColumnOf("q", sex)))
          << ColumnOf("q", sex) << ", born " << birthYear << ", age " << age;
  }
}

// The table ends at the file's first and last years of birth; a birth outside them takes
// the nearest.
TEST(CohortLifeTable2025, BirthsOutsideTheTablesTakeTheNearestYear) {
  const struct {
    int birthYear;
    int tableYear;
  } cases[] = {{1800, 1925}, {1924, 1925}, {1925, 1925}, {1995, 1995}, {1996, 1995}, {2026, 1995}};
  for (const auto& c : cases) {
    EXPECT_EQ(&CohortLifeTable2025(c.birthYear), &CohortLifeTable2025(c.tableYear)) << c.birthYear;
    EXPECT_EQ(&LifeTableOf(LifeTableKind::kCohort, c.birthYear), &CohortLifeTable2025(c.tableYear));
  }
  EXPECT_EQ(std::string(CohortLifeTable2025(1964).name), "SSA cohort life table 2025, born 1964");
  EXPECT_NE(&CohortLifeTable2025(1925), &CohortLifeTable2025(1926));
  EXPECT_NE(&CohortLifeTable2025(1994), &CohortLifeTable2025(1995));
}

// The file's survivors follow from its q as l(x+1) = l(x) x (1 - q(x)) to within 1, the
// rounding of l to whole lives, and the rounding of q to six decimals, which moves l(x+1)
// by up to l(x) x 0.0000005 (two rows of the file need that part: born 1943, male, 35 to 36,
// and born 1981, male, 27 to 28, are 1.0005 and 1.0002 off).
TEST(CohortLifeTable2025, SurvivorsFollowFromTheProbabilities) {
  const std::vector<PublishedRow> rows = PublishedRows(kCohortFile);
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const int birthYear = WholeOf(rows[i], "birthYear");
    const int age = WholeOf(rows[i], "age");
    if (age == kLifeTableLastAge) continue;
    for (const Sex sex : kBothSexes) {
      const double l = FigureOf(rows[i], ColumnOf("l", sex));
      const double q = DeathProbability(LifeTableKind::kCohort, sex, birthYear, age);
      EXPECT_NEAR(FigureOf(rows[i + 1], ColumnOf("l", sex)), l * (1 - q), 1 + l * 0.0000005)
          << ColumnOf("l", sex) << ", born " << birthYear << ", age " << age + 1;
    }
  }
}

// The complete expectation of life at exact age x: the years lived from x, those in the year
// of death counted as half a year, each survivor taken from the table's q. This is what the
// files' e columns give to their two decimals (the curtate expectation, without the half
// year, is half a year short of them).
double LifeExpectancy(const LifeTable& table, Sex sex, int age) {
  double alive = 1;
  double years = 0.5;
  for (int x = age; x <= kLifeTableLastAge; ++x) {
    alive *= 1 - table.DeathProbability(sex, x);
    years += alive;
  }
  return years;
}

TEST(LifeExpectancy, IsThePeriodTablesOwn) {
  EXPECT_NEAR(LifeExpectancy(LifeTable2023(), Sex::kMale, 62), 20.29, 0.005);
  EXPECT_NEAR(LifeExpectancy(LifeTable2023(), Sex::kFemale, 62), 23.08, 0.005);
}

// The anchors of the births 1960 to 1966: q(62) is the file's row, and e(62), the file's
// too, is above the period table's.
TEST(CohortLifeTable2025, AnchorsOfTheBirths1960To1966) {
  EXPECT_EQ(DeathProbability(LifeTableKind::kCohort, Sex::kMale, 1964, 62), 0.012648);
  EXPECT_EQ(DeathProbability(LifeTableKind::kCohort, Sex::kFemale, 1964, 62), 0.007669);
  int years = 0;
  for (const PublishedRow& row : PublishedRows(kCohortFile)) {
    const int birthYear = WholeOf(row, "birthYear");
    if (birthYear < 1960 || birthYear > 1966 || WholeOf(row, "age") != 62) continue;
    ++years;
    for (const Sex sex : kBothSexes) {
      const double e = LifeExpectancy(CohortLifeTable2025(birthYear), sex, 62);
      EXPECT_NEAR(e, FigureOf(row, ColumnOf("e", sex)), 0.005)
          << ColumnOf("e", sex) << ", born " << birthYear;
      EXPECT_GT(e, LifeExpectancy(LifeTable2023(), sex, 62))
          << ColumnOf("e", sex) << ", born " << birthYear;
    }
  }
  EXPECT_EQ(years, 7);
}

}  // namespace
}  // namespace velmora
