// The survivor's years of the income table under current law: plan files take their
// entries up to the comparison's last age, the survivor is taxed with them, and a saved
// plan keeps them.

#include <gtest/gtest.h>

#include <string>

#include "cli/plan_file.h"
#include "cli/plan_file_text.h"
#include "engine/calculation.h"

namespace velmora {
namespace {

// A worker of 62 who starts at full retirement age 67 on $1000 and dies at 70; the
// spouse, of the same age, starts at 67 too and lives to 75, so the worker's ages 71 to
// 75 are the survivor's. Without inflation or COLA every figure is in the dollars of the
// 2026 tax figures.
constexpr const char* kCouple =
    R"({"rules": "2026", "retirementAge": 67, "lifeExpectancy": 70, "spouseAge": 62,
        "spouseRetirementAge": 67, "spouseLifeExpectancy": 75, "monthlyBenefit": 1000,
        "colaRate": 0, "inflationRate": 0, "otherIncome": {"70": 40000, "72": 40000}})";

Plan Calculated(const std::string& text) {
  std::variant<Plan, std::string> loaded = ReadPlanText(text, "plan.json");
  if (const std::string* error = std::get_if<std::string>(&loaded)) ADD_FAILURE() << *error;
  Plan plan = std::get<Plan>(loaded);
  RunCalculation(plan);
  return plan;
}

// The worker, born on 2 January, dies in January of the year of 71: that year is still
// filed jointly (IRC 6013(a)(2)). At 72 (2036, after the senior deduction's years) the
// survivor files single and receives $12,000 a year (the worker's benefit at full
// retirement age, no more than the survivor's own: the own one is kept). With $40,000 of other
// income: P = 46,000, above the single T2 of 34,000, so the taxable benefits are
// min(0.85 x 12,000, 0.85 x 12,000 + 4,500) = 10,200; AGI 50,200; the deduction floor is
// the single 16,100 plus 2,050 for the survivor of 65 or over, 18,150; taxable income
// 32,050; tax 1,240 + 12 % of 19,650 = 3,598 (the 2026 single anchor). At 73, with no
// entry, P = 6,000 is below T1 and there is no tax.
TEST(SurvivorYearsTest, TheSurvivorIsTaxedWithTheSurvivorsEntries) {
  const Plan plan = Calculated(kCouple);
  ASSERT_EQ(LastTableAge(plan.inputs), 75);
  EXPECT_EQ(plan.tables.baseBenefit[72], 12000);
  EXPECT_EQ(plan.tables.deduction[72], 18150);
  EXPECT_EQ(plan.tables.baseTax[72], 3598);
  EXPECT_EQ(plan.tables.optionTax[72], 3598);
  EXPECT_EQ(plan.tables.baseTax[73], 0);
  // Up to the year of the death the floor is the joint one, with 1,650 for each spouse of
  // 65 or over.
  EXPECT_EQ(plan.tables.deduction[70], 32200 + 2 * 1650);
  EXPECT_EQ(plan.tables.deduction[71], 32200 + 2 * 1650);
}

// The table's ages end at the comparison's last age; one past it is refused, named with
// its field and that age. Under 1994 too: the screen shows the table only to the life
// expectancy, but an entry made before the life expectancy was lowered stays, and the
// comparison counts it in the survivor's years.
TEST(SurvivorYearsTest, PlanFilesTakeAgesToTheComparisonsLastAge) {
  const std::string couple =
      R"({"lifeExpectancy": 70, "spouseAge": 62, "spouseLifeExpectancy": 75, "otherIncome": {)";
  const struct {
    const char* rulesAndAge;
    const char* refusal;  // empty when the plan is taken
  } cases[] = {
      {R"("75": 1}, "rules": "2026"})", ""},
      {R"("75": 1}, "rules": "2027"})", ""},
      {R"("76": 1}, "rules": "2026"})",
       "otherIncome, age 76: ages must be whole numbers from 62 to the comparison's last age "
       "(75)"},
      {R"("75": 1}})", ""},
      {R"("76": 1}})",
       "otherIncome, age 76: ages must be whole numbers from 62 to the comparison's last age "
       "(75)"},
  };
  for (const auto& c : cases) {
    std::variant<Plan, std::string> loaded = ReadPlanText(couple + c.rulesAndAge, "plan.json");
    if (*c.refusal == '\0') {
      ASSERT_TRUE(std::holds_alternative<Plan>(loaded)) << std::get<std::string>(loaded);
      EXPECT_EQ(std::get<Plan>(loaded).tables.otherIncome[75], 1);
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.rulesAndAge;
      EXPECT_NE(std::get<std::string>(loaded).find(c.refusal), std::string::npos)
          << std::get<std::string>(loaded);
    }
  }
}

// Under current law the table of a worker of 64 starts at 64, today's year; entries from
// the first claim age, 62, made when those years were to come, are read and saved again,
// and kept through a run. Earlier ages are refused.
TEST(SurvivorYearsTest, EntriesOfPastYearsAreKept) {
  const std::string worker64 =
      R"({"rules": "2026", "currentAge": 64, "retirementAge": 64, "otherIncome": {)";
  const std::variant<Plan, std::string> loaded =
      ReadPlanText(worker64 + R"("62": 5, "64": 7}})", "plan.json");
  ASSERT_TRUE(std::holds_alternative<Plan>(loaded)) << std::get<std::string>(loaded);
  Plan plan = std::get<Plan>(loaded);
  EXPECT_EQ(FirstTableAge(plan.inputs), 64);
  EXPECT_NE(PlanFileText(plan).find(R"("62": 5.0)"), std::string::npos) << PlanFileText(plan);
  RunCalculation(plan);
  EXPECT_EQ(plan.tables.otherIncome[62], 5);
  const std::variant<Plan, std::string> refused =
      ReadPlanText(worker64 + R"("61": 5}})", "plan.json");
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_NE(std::get<std::string>(refused).find("otherIncome, age 61: ages must be whole numbers "
                                                "from 62"),
            std::string::npos)
      << std::get<std::string>(refused);
}

TEST(SurvivorYearsTest, ASavedPlanKeepsTheSurvivorsEntries) {
  const Plan plan = Calculated(kCouple);
  const std::string saved = PlanFileText(plan);
  EXPECT_NE(saved.find(R"("72": 40000.0)"), std::string::npos) << saved;
  const Plan again = Calculated(saved);
  EXPECT_EQ(again.tables.otherIncome, plan.tables.otherIncome);
  EXPECT_EQ(again.tables.baseTax, plan.tables.baseTax);
}

}  // namespace
}  // namespace velmora
