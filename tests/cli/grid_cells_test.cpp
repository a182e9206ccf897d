// The decision grid against the plan files of its cells, read as a plan file is read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>

#include "cli/plan_file.h"
#include "engine/calculation.h"
#include "views/crossover.h"
#include "views/decision_grid.h"

namespace velmora {
namespace {

// On 1 July 2027, under the rules of 2027.
class GridCellsTest : public testing::Test {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", "1814400000", 1); }
  void TearDown() override { unsetenv("SOURCE_DATE_EPOCH"); }
};

// A plan file's text with the life expectancy and start age of one cell. The entries
// run past many cells' lives wherever the comparison goes on (a married file may give
// them up to the last year of the longer life), and the deductions entered are above
// every floor.
std::string PlanFileText(const std::string& people, int spouseAge, int lastEntryAge, int life,
                         int start) {
  std::string earned, other, spouse, deduction;
  for (int age = 62; age <= lastEntryAge; ++age) {
    const std::string key = "\"" + std::to_string(age) + "\": ";
    if (age <= 66) earned += key + "30000, ";
    other += key + "9000, ";
    if (spouseAge > 0 && age <= 70) spouse += key + "28000, ";
    if (age % 5 == 0) deduction += key + "40000, ";
  }
  const auto table = [](const char* name, std::string entries) {
    if (entries.empty()) return std::string();
    entries.resize(entries.size() - 2);
    return ", \"" + std::string(name) + "\": {" + entries + "}";
  };
  return "{" + people + ", \"lifeExpectancy\": " + std::to_string(life) +
         ", \"retirementAge\": " + std::to_string(start) +
         ", \"monthlyBenefit\": 1800, \"interestRate\": 3, \"inflationRate\": 2.5, "
         "\"colaRate\": 2.5" +
         table("earnedIncome", earned) + table("otherIncome", other) +
         table("spouseEarnedIncome", spouse) + table("deduction", deduction) + "}";
}

Plan PlanOfText(const std::string& text) {
  std::variant<Plan, std::string> read = ReadPlanText(text, "cell plan");
  if (auto* refusal = std::get_if<std::string>(&read)) ADD_FAILURE() << *refusal << "\n" << text;
  return std::get_if<Plan>(&read) ? std::get<Plan>(read) : Plan{};
}

// Every cell against the plan file of its life and start read as it stands, floors and
// all: single and married, the spouse outliving the worker or dying first, with and
// without dates of birth.
TEST_F(GridCellsTest, EachCellIsThePlanFileOfItsLifeAndStart) {
  const struct {
    const char* name;
    std::string people;
    int spouseAge, lastEntryAge, planLife;
  } cases[] = {
      {"single", R"("rules": "2027", "currentAge": 62)", 0, 63, 80},
      {"married, the spouse outlives",
       R"("rules": "2027", "currentAge": 62, "spouseAge": 55, "spouseRetirementAge": 62,
          "spouseLifeExpectancy": 95, "spouseOwnBenefit": 600)",
       55, 102, 84},
      {"married, the spouse dies first",
       R"("rules": "2027", "currentAge": 62, "spouseAge": 66, "spouseRetirementAge": 67,
          "spouseLifeExpectancy": 82, "spouseOwnBenefit": 600)",
       66, 78, 90},
      {"married, dates of birth",
       R"("rules": "2027", "birthDate": "1965-08-15", "spouseBirthDate": "1970-03-20",
          "spouseRetirementAge": 63, "spouseLifeExpectancy": 93, "spouseOwnBenefit": 900)",
       57, 98, 86},
      {"single, date of birth", R"("rules": "2027", "birthDate": "1964-11-02")", 0, 64, 88},
  };
  for (const auto& c : cases) {
    const auto text = [&c](int life, int start) {
      return PlanFileText(c.people, c.spouseAge, c.lastEntryAge, life, start);
    };
    const Plan plan = PlanOfText(text(c.planLife, 66));
    const DecisionGrid grid = ComputeDecisionGrid(plan);
    for (const GridRow& row : grid.rows) {
      for (int16_t s = grid.firstStartAge; s < row.lifeExpectancy && s <= grid.lastStartAge; ++s) {
        Plan cell = PlanOfText(text(row.lifeExpectancy, s));
        RunCalculation(cell);
        const GridCell& got = *row.cells[s - grid.firstStartAge];
        EXPECT_EQ(got.finalCumulativeWithInterest,
                  cell.tables.cumulativeWithInterest[LastTableAge(cell.inputs)])
            << c.name << ", life " << row.lifeExpectancy << ", start " << s;
        EXPECT_EQ(got.crossoverAge, CrossoverAge(cell))
            << c.name << ", life " << row.lifeExpectancy << ", start " << s;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
