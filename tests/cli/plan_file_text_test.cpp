#include "cli/plan_file_text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <variant>

#include "cli/headless.h"
#include "cli/plan_file.h"
#include "plan/rule_set.h"

namespace velmora {
namespace {

Plan ReadBack(const Plan& plan) {
  std::variant<Plan, std::string> read = ReadPlanText(PlanFileText(plan), "saved.json");
  if (const std::string* error = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << *error << "\n" << PlanFileText(plan);
    return plan;
  }
  return std::get<Plan>(read);
}

auto Inputs(const PlanInputs& in) {
  return std::tie(in.currentAge, in.retirementAge, in.lifeExpectancy, in.spouseAge,
                  in.spouseRetirementAge, in.spouseLifeExpectancy, in.ageDifference,
                  in.monthlyBenefit, in.interestRate, in.inflationRate, in.colaRate, in.rules,
                  in.currentYear, in.spouseOwnBenefit);
}

Plan Married() {
  Plan plan = StartUpPlan();
  PlanInputs& in = plan.inputs;
  in.currentAge = 60, in.retirementAge = 62, in.lifeExpectancy = 99;
  in.spouseAge = 57, in.spouseRetirementAge = 63, in.spouseLifeExpectancy = 95;
  in.ageDifference = 3, in.monthlyBenefit = -120;
  in.interestRate = 0.1f, in.inflationRate = -99.99f, in.colaRate = -3.4028235e38f;
  // Floats whose shortest text is long, tiny or huge, at both ends of the table.
  const float amounts[] = {123456.789f, 1e-45f, 1.17549435e-38f, -2.5f, 16777217.0f, 0.3f};
  for (int age = 62; age <= 99; ++age) {
    const float amount = amounts[age % 6];
    plan.tables.earnedIncome[age] = amount;
    plan.tables.otherIncome[age] = -amount / 7;
    plan.tables.deduction[age] = age % 2 == 0 ? 0.0f : amount * 3;
  }
  return plan;
}

// The married plan under rules of current law, with the spouse's own benefit they count.
Plan MarriedUnder(RuleSet rules) {
  Plan plan = Married();
  UseRuleSet(plan, rules);
  plan.inputs.spouseOwnBenefit = 1234;
  return plan;
}

TEST(PlanFileTextTest, WhatIsWrittenReadsBackToTheSameInputsTablesAndFigures) {
  Plan single = StartUpPlan();
  single.tables.earnedIncome[62] = 25000.37f;
  single.tables.deduction[85] = 1.0f;  // below the standard deduction: kept as it is
  for (const Plan& plan : {StartUpPlan(), single, Married(), MarriedUnder(RuleSet::k2026),
                           MarriedUnder(RuleSet::k2027)}) {
    const Plan back = ReadBack(plan);
    EXPECT_EQ(Inputs(back.inputs), Inputs(plan.inputs)) << PlanFileText(plan);
    EXPECT_EQ(back.tables.earnedIncome, plan.tables.earnedIncome);
    EXPECT_EQ(back.tables.otherIncome, plan.tables.otherIncome);
    EXPECT_EQ(back.tables.deduction, plan.tables.deduction);
    EXPECT_EQ(ComparisonCsv(back), ComparisonCsv(plan));
    EXPECT_EQ(PlanFileText(back), PlanFileText(plan));
  }
}

// Ages typed with a fraction keep the whole years, which may then meet the bounds and one
// another: 19.5 keeps 19, 65.5 over a retirement at 65 keeps 65.
TEST(PlanFileTextTest, AgesThatTheAgeScreenKeepsReadBack) {
  Plan edges = StartUpPlan();
  PlanInputs& in = edges.inputs;
  in.currentAge = 19, in.retirementAge = 65, in.lifeExpectancy = 65;
  in.spouseAge = 65, in.spouseRetirementAge = 65, in.spouseLifeExpectancy = 65;
  in.ageDifference = -46;
  const Plan back = ReadBack(edges);
  EXPECT_EQ(Inputs(back.inputs), Inputs(edges.inputs)) << PlanFileText(edges);
  EXPECT_EQ(ComparisonCsv(back), ComparisonCsv(edges));
}

// While the age screen is open a single worker may hold the spouse's default ages, which
// the screen clears as it closes; a file saved meanwhile is a single worker's.
TEST(PlanFileTextTest, ASingleWorkerIsSavedWithoutSpouseAges) {
  Plan held = StartUpPlan();
  held.inputs.spouseRetirementAge = 70, held.inputs.spouseLifeExpectancy = 99;
  const PlanInputs back = ReadBack(held).inputs;
  EXPECT_EQ(back.spouseRetirementAge, 0);
  EXPECT_EQ(back.spouseLifeExpectancy, 0);
}

TEST(PlanFileTextTest, NumbersAreWrittenInTheirShortestForm) {
  Plan plan = StartUpPlan();
  plan.inputs.colaRate = 3.1f;
  plan.tables.otherIncome[64] = 0.1f;
  const std::string text = PlanFileText(plan);
  EXPECT_NE(text.find("\"colaRate\": 3.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"64\": 0.1"), std::string::npos) << text;
  EXPECT_NE(text.find("\"applyDeductionFloors\": false"), std::string::npos) << text;
}

// Every field of the household by month is kept, and read back the same. Born 15 June
// 1960 and 10 March 1964: 67 and 63 in 2027, receiving since August 2026 and 2026's April.
constexpr const char* kHousehold =
    R"({"rules": "2027", "birthDate": "1960-06-15", "started": "2026-08", "retirementAge": 68,
        "retirementMonths": 5, "lifeExpectancy": 90, "spouseBirthDate": "1964-03-10",
        "spouseStarted": "2026-04", "spouseRetirementAge": 66, "spouseRetirementMonths": 4,
        "spouseLifeExpectancy": 95, "spouseOwnBenefit": 900, "survivorStart": "full",
        "benefitCut": {"year": 2033, "percent": 22.5}, "earnedIncome": {"67": 30000},
        "spouseEarnedIncome": {"67": 20000, "93": 5000}})";

constexpr const char* kHouseholdNames[] = {
    "birthDate",       "started",       "retirementMonths",
    "spouseBirthDate", "spouseStarted", "spouseRetirementMonths",
    "survivorStart",   "benefitCut",    "spouseEarnedIncome"};

auto HouseholdInputs(const PlanInputs& in) {
  return std::make_tuple(BirthDateText(*in.birthDate), BirthDateText(*in.spouseBirthDate),
                         MonthText(*in.started), MonthText(*in.spouseStarted), in.retirementMonths,
                         in.spouseRetirementMonths, in.survivorStart, in.benefitCut->year,
                         in.benefitCut->percent);
}

TEST(PlanFileTextTest, TheHouseholdByMonthReadsBack) {
  const std::variant<Plan, std::string> read = ReadPlanText(kHousehold, "plan.json");
  ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<std::string>(read);
  const Plan& plan = std::get<Plan>(read);
  const std::string text = PlanFileText(plan);
  for (const char* name : kHouseholdNames)
    EXPECT_NE(text.find("\"" + std::string(name) + "\":"), std::string::npos) << name << text;
  EXPECT_NE(text.find(R"("benefitCut": {
    "year": 2033,
    "percent": 22.5
  })"),
            std::string::npos)
      << text;
  const Plan back = ReadBack(plan);
  EXPECT_EQ(Inputs(back.inputs), Inputs(plan.inputs));
  EXPECT_EQ(HouseholdInputs(back.inputs), HouseholdInputs(plan.inputs));
  EXPECT_EQ(back.tables.spouseEarnedIncome, plan.tables.spouseEarnedIncome);
  EXPECT_EQ(back.tables.spouseEarnedIncome[93], 5000);
  EXPECT_EQ(ComparisonCsv(back), ComparisonCsv(plan));
  EXPECT_EQ(PlanFileText(back), text);
}

// A field at its default is not written, so a plan without them is saved as before; nor
// is one the plan's rules or people do not use, which reading would refuse: the 1994 rules
// take none, a single worker no spouse's field.
TEST(PlanFileTextTest, FieldsAtTheirDefaultsOrUnusedAreLeftOut) {
  Plan plain = MarriedUnder(RuleSet::k2027);
  Plan unused = std::get<Plan>(ReadPlanText(kHousehold, "plan.json"));
  UseRuleSet(unused, RuleSet::k1994);
  unused.inputs.spouseOwnBenefit = 0;
  Plan single = std::get<Plan>(ReadPlanText(kHousehold, "plan.json"));
  single.inputs.spouseAge = 0, single.inputs.spouseOwnBenefit = 0;
  for (const Plan& plan : {plain, unused}) {
    const std::string text = PlanFileText(plan);
    for (const char* name : kHouseholdNames)
      EXPECT_EQ(text.find("\"" + std::string(name) + "\":"), std::string::npos) << name << text;
  }
  const std::string text = PlanFileText(single);
  for (const char* name :
       {"spouseBirthDate", "spouseStarted", "spouseRetirementMonths", "spouseEarnedIncome"})
    EXPECT_EQ(text.find("\"" + std::string(name) + "\":"), std::string::npos) << name << text;
  EXPECT_EQ(ReadBack(single).inputs.birthDate->year, 1960);
}

// Earned income past the worker's life expectancy, with a spouse and no wages of the
// spouse, is kept the worker's by an empty table of the spouse's wages, which the reader
// takes for a plan that has the spouse's column.
TEST(PlanFileTextTest, TheWorkersIncomePastTheLifeExpectancyStaysTheWorkers) {
  Plan plan = MarriedUnder(RuleSet::k2027);
  plan.inputs.lifeExpectancy = 90;
  plan.tables.earnedIncome.fill(0);
  plan.tables.earnedIncome[91] = 700;
  const std::string text = PlanFileText(plan);
  EXPECT_NE(text.find("\"spouseEarnedIncome\": {}"), std::string::npos) << text;
  const Plan back = ReadBack(plan);
  EXPECT_EQ(back.tables.earnedIncome[91], 700);
  EXPECT_EQ(back.tables.spouseEarnedIncome[91], 0);
}

TEST(PlanFileTextTest, EntriesBeyondTheLifeExpectancyAreLeftOut) {
  // The reader refuses ages past the life expectancy, and no figure uses them.
  Plan plan = StartUpPlan();
  plan.tables.earnedIncome[85] = 100;
  plan.tables.earnedIncome[86] = 200;
  const Plan back = ReadBack(plan);
  EXPECT_EQ(back.tables.earnedIncome[85], 100);
  EXPECT_EQ(back.tables.earnedIncome[86], 0);
}

}  // namespace
}  // namespace velmora
