// The fields of the household by month in a plan file: dates of birth, which give the
// current ages or must agree with them, start months, starts already made, the survivor's
// start, a benefit cut and the spouse's wages. They are current law's alone: under the
// rules of 1994 a value other than the default is refused. Today is January 2027 under the
// rules of 2027.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "cli/plan_file.h"
#include "engine/calculation.h"

namespace velmora {
namespace {

// 1 January 2027, whatever day the tests are run on.
class PlanFileHouseholdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* day = std::getenv("SOURCE_DATE_EPOCH")) saved_ = day;
    setenv("SOURCE_DATE_EPOCH", "1798761600", 1);
  }
  void TearDown() override {
    if (saved_)
      setenv("SOURCE_DATE_EPOCH", saved_->c_str(), 1);
    else
      unsetenv("SOURCE_DATE_EPOCH");
  }

 private:
  std::optional<std::string> saved_;
};

std::variant<Plan, std::string> Read(const std::string& fields) {
  return ReadPlanText("{" + fields + "}", "plan.json");
}

constexpr const char* k2027 = R"("rules": "2027", )";
constexpr const char* kCouple = R"("rules": "2027", "spouseAge": 60, )";

struct Accepted {
  std::string fields;
  void (*check)(const PlanInputs&);
};

TEST_F(PlanFileHouseholdTest, FieldsOfCurrentLawAreTaken) {
  const Accepted cases[] = {
      // Born 3 May 1965: 62 in 2027.
      {std::string(k2027) + R"("birthDate": "1965-05-03")",
       [](const PlanInputs& in) {
         EXPECT_EQ(in.currentAge, 62);
         EXPECT_EQ(BirthDateText(*in.birthDate), "1965-05-03");
       }},
      {std::string(k2027) + R"("currentAge": 62, "birthDate": "1965-05-03")",
       [](const PlanInputs& in) { EXPECT_EQ(in.currentAge, 62); }},
      // Born 1 January 1960: attains 68 on 31 December 2027, and counts as born in 1959.
      {std::string(k2027) + R"("currentAge": 68, "birthDate": "1960-01-01")",
       [](const PlanInputs& in) { EXPECT_EQ(in.currentAge, 68); }},
      // Not started and past the age of every start: up to 70.
      {std::string(k2027) + R"("currentAge": 70, "retirementAge": 62)",
       [](const PlanInputs& in) { EXPECT_EQ(in.currentAge, 70); }},
      // Born 2 January 1947, 62 throughout from January 2009, receiving since June 2009.
      {std::string(k2027) + R"("currentAge": 80, "started": "2009-06", "lifeExpectancy": 90)",
       [](const PlanInputs& in) { EXPECT_EQ(MonthText(*in.started), "2009-06"); }},
      {std::string(k2027) + R"("currentAge": 99, "started": "2026-12", "lifeExpectancy": 99)",
       [](const PlanInputs& in) { EXPECT_EQ(in.currentAge, 99); }},
      // Born 10 March 1964: 62 throughout from April 2026.
      {std::string(k2027) + R"("birthDate": "1964-03-10", "started": "2026-04")",
       [](const PlanInputs& in) { EXPECT_EQ(MonthText(*in.started), "2026-04"); }},
      {std::string(k2027) + R"("retirementAge": 66, "retirementMonths": 4)",
       [](const PlanInputs& in) { EXPECT_EQ(in.retirementMonths, 4); }},
      {std::string(k2027) + R"("retirementAge": 70, "retirementMonths": 0)",
       [](const PlanInputs& in) { EXPECT_EQ(in.retirementMonths, 0); }},
      {std::string(k2027) + R"("survivorStart": "full")",
       [](const PlanInputs& in) { EXPECT_EQ(in.survivorStart, SurvivorStart::kFull); }},
      {std::string(k2027) + R"("benefitCut": {"year": 2033, "percent": 23})",
       [](const PlanInputs& in) {
         EXPECT_EQ(in.benefitCut->year, 2033);
         EXPECT_EQ(in.benefitCut->percent, 23);
       }},
      {std::string(k2027) + R"("benefitCut": {"percent": 22.5, "year": 2028})",
       [](const PlanInputs& in) { EXPECT_EQ(in.benefitCut->percent, 22.5); }},
      // A spouseAge of 0, as a single worker's plan saves it, gives way to the spouse's date
      // of birth, which brings the spouse's latest ages.
      {std::string(k2027) + R"("spouseAge": 0, "spouseBirthDate": "1966-05-10")",
       [](const PlanInputs& in) {
         EXPECT_EQ(in.spouseAge, 61);
         EXPECT_EQ(in.spouseRetirementAge, 70);
         EXPECT_EQ(in.ageDifference, 1);
       }},
      {std::string(k2027) +
           R"("spouseAge": 85, "spouseStarted": "2005-01", "spouseRetirementMonths": 0)",
       [](const PlanInputs& in) { EXPECT_EQ(MonthText(*in.spouseStarted), "2005-01"); }},
      {std::string(kCouple) + R"("spouseRetirementAge": 64, "spouseRetirementMonths": 11)",
       [](const PlanInputs& in) { EXPECT_EQ(in.spouseRetirementMonths, 11); }},
      // The defaults say nothing, so the rules of 1994 take them.
      {R"("retirementMonths": 0, "survivorStart": "early", "spouseEarnedIncome": {})",
       [](const PlanInputs& in) { EXPECT_EQ(in.rules, RuleSet::k1994); }},
  };
  for (const Accepted& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.fields);
    ASSERT_TRUE(std::holds_alternative<Plan>(read))
        << c.fields << ": " << std::get<std::string>(read);
    c.check(std::get<Plan>(read).inputs);
  }
}

TEST_F(PlanFileHouseholdTest, RefusalsNameTheFieldAndWhatToChange) {
  const std::string only =
      ": is used only by the rules of current law (2026 or 2027), and this plan follows the "
      R"(rules of 1994 (the default; "rules": "2027" chooses current law))";
  const struct {
    std::string fields;
    std::string message;
  } cases[] = {
      {std::string(k2027) + R"("birthDate": "1965/05/03")",
       R"(birthDate: must be a date of the form YYYY-MM-DD, such as 1965-05-03, not "1965/05/03")"},
      {std::string(k2027) + R"("birthDate": 19650503)",
       "birthDate: must be a date of the form YYYY-MM-DD, such as 1965-05-03, not 19650503"},
      {std::string(k2027) + R"("birthDate": "1965-04-31")",
       R"(birthDate: "1965-04-31" is not a date: April 1965 has 30 days, not 31)"},
      {std::string(k2027) + R"("birthDate": "1965-13-01")",
       R"(birthDate: "1965-13-01" has no month 13: the months run from 01 to 12)"},
      {std::string(k2027) + R"("currentAge": 62, "birthDate": "1964-03-10")",
       "currentAge: 62 does not agree with birthDate 1964-03-10, who attains 63 in 2027; change "
       "currentAge to 63 or birthDate"},
      {std::string(kCouple) + R"("spouseBirthDate": "1966-05-10")",
       "spouseAge: 60 does not agree with spouseBirthDate 1966-05-10, who attains 61 in 2027; "
       "change spouseAge to 61 or spouseBirthDate"},
      {std::string(k2027) + R"("birthDate": "1952-06-01")",
       "currentAge: birthDate 1952-06-01 gives 75 in 2027, and Velmora plans for current ages "
       "from 19 to 70 (to 99 for one who already receives a benefit, with started)"},
      {std::string(k2027) + R"("currentAge": 71)",
       "currentAge: must be a whole number from 19 to 70 (to 99 for one who already receives a "
       "benefit, with started), not 71"},
      {std::string(k2027) + R"("currentAge": 100, "started": "2000-01")",
       "currentAge: must be a whole number from 19 to 99, not 100"},
      {std::string(k2027) + R"("spouseAge": 71)",
       "spouseAge: must be a whole number from 0 to 70 (to 99 for one who already receives a "
       "benefit, with spouseStarted), not 71"},
      {std::string(k2027) + R"("currentAge": 70, "retirementAge": 62, "lifeExpectancy": 69)",
       "lifeExpectancy: must not be below currentAge (70), not 69"},
      {std::string(k2027) +
           R"("spouseAge": 75, "spouseStarted": "2020-01", "spouseLifeExpectancy": 74)",
       "spouseLifeExpectancy: must not be below spouseAge (75), not 74"},
      // Born 2 January 1965, 62 throughout from January 2027: today's month.
      {std::string(k2027) + R"("started": "2026-12")",
       "started: must be before today's month (January 2027), and the worker (currentAge 62 in "
       "2027) is first 62 throughout in January 2027"},
      {std::string(k2027) + R"("currentAge": 63, "started": "2025-12")",
       "started: must be a month from January 2026, the first in which the worker (currentAge 63 "
       "in 2027) is 62 throughout, to December 2026, the month before today's, not \"2025-12\""},
      {std::string(k2027) + R"("currentAge": 63, "started": "2027-01")",
       "started: must be a month from January 2026, the first in which the worker (currentAge 63 "
       "in 2027) is 62 throughout, to December 2026, the month before today's, not \"2027-01\""},
      {std::string(k2027) + R"("birthDate": "1964-03-10", "started": "2026-03")",
       "started: must be a month from April 2026, the first in which the worker (born "
       "1964-03-10) is 62 throughout, to December 2026, the month before today's, not "
       "\"2026-03\""},
      {std::string(k2027) + R"("started": "2026-13")",
       R"(started: "2026-13" has no month 13: the months run from 01 to 12)"},
      {std::string(k2027) + R"("spouseStarted": "2020-01")",
       "spouseStarted: needs a spouse (spouseAge above 0)"},
      {std::string(k2027) + R"("retirementMonths": 12)",
       "retirementMonths: must be a whole number from 0 to 11, not 12"},
      {std::string(k2027) + R"("retirementMonths": 1.5)",
       "retirementMonths: must be a whole number from 0 to 11, not 1.5"},
      {std::string(k2027) + R"("retirementAge": 70, "retirementMonths": 1)",
       "retirementMonths: must be 0 with a retirementAge of 70, the latest start, not 1"},
      {std::string(k2027) + R"("spouseRetirementMonths": 2)",
       "spouseRetirementMonths: needs a spouse (spouseAge above 0)"},
      {std::string(k2027) + R"("survivorStart": "late")",
       R"(survivorStart: must be "early" or "full", not "late")"},
      {std::string(k2027) + R"("benefitCut": 23)",
       R"(benefitCut: must be an object like {"year": 2033, "percent": 23}, not 23)"},
      {std::string(k2027) + R"("benefitCut": {"year": 2033})",
       R"(benefitCut: must give the year and the percent, like {"year": 2033, "percent": 23})"},
      {std::string(k2027) + R"("benefitCut": {"year": 2027, "percent": 23})",
       "benefitCut.year: must be a year from 2028 to 2100, not 2027"},
      {std::string(k2027) + R"("benefitCut": {"year": 2033.5, "percent": 23})",
       "benefitCut.year: must be a year from 2028 to 2100, not 2033.5"},
      {std::string(k2027) + R"("benefitCut": {"year": 2033, "percent": 101})",
       "benefitCut.percent: must be a number from 0 to 100, not 101"},
      {std::string(k2027) + R"("benefitCut": {"year": 2033, "percent": "23"})",
       R"(benefitCut.percent: must be a number from 0 to 100, not "23")"},
      {std::string(k2027) + R"("benefitCut": {"year": 2033, "percent": 23, "from": 1})",
       "benefitCut.from: is not a part of benefitCut (year, percent)"},
      {std::string(k2027) + R"("benefitCut": {"year": 2033, "year": 2034, "percent": 1})",
       "benefitCut.year: is given more than once"},
      {std::string(k2027) + R"("spouseEarnedIncome": {"64": 1000})",
       "spouseEarnedIncome: needs a spouse (spouseAge above 0)"},
      {R"("birthDate": "1965-05-03")", "birthDate" + only},
      {R"("spouseAge": 60, "spouseBirthDate": "1966-05-10")", "spouseBirthDate" + only},
      {R"("currentAge": 63, "started": "2025-12")", "started" + only},
      {R"("spouseAge": 60, "spouseStarted": "2025-12")", "spouseStarted" + only},
      {R"("retirementMonths": 3)", "retirementMonths" + only},
      {R"("spouseAge": 60, "spouseRetirementMonths": 3)", "spouseRetirementMonths" + only},
      {R"("survivorStart": "full")", "survivorStart" + only},
      {R"("benefitCut": {"year": 2033, "percent": 23})", "benefitCut" + only},
      {R"("spouseAge": 60, "spouseEarnedIncome": {"64": 1000})", "spouseEarnedIncome" + only},
      // The limits of 1994 stay.
      {R"("currentAge": 67)", "currentAge: must be a whole number from 19 to 65, not 67"},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.fields);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << "accepted: " << c.fields;
    EXPECT_EQ(std::get<std::string>(read), "plan.json: " + c.message) << c.fields;
  }
}

// The spouse's wages have a table of their own. A plan made before it, with a spouse and
// earned income past the worker's life expectancy, held there the survivor's wages; they
// are read as the spouse's, and a run counts them as the spouse's. An empty table of the
// spouse's wages keeps the earned income the worker's, and the rules of 1994 read the
// table as before.
TEST_F(PlanFileHouseholdTest, SurvivorsWagesOfOlderPlansBecomeTheSpouses) {
  const std::string couple =
      R"("spouseAge": 62, "lifeExpectancy": 70, "spouseLifeExpectancy": 75, )"
      R"("earnedIncome": {"64": 1000, "70": 2000, "71": 3000, "75": 4000})";
  const struct {
    std::string fields;
    float worker71, spouse71, worker64, spouse64;
  } cases[] = {
      {std::string(k2027) + couple, 0, 3000, 1000, 0},
      {std::string(k2027) + couple + R"(, "spouseEarnedIncome": {})", 3000, 0, 1000, 0},
      {std::string(k2027) + couple + R"(, "spouseEarnedIncome": {"64": 500})", 3000, 0, 1000, 500},
      {couple, 3000, 0, 1000, 0},
  };
  for (const auto& c : cases) {
    const std::variant<Plan, std::string> read = Read(c.fields);
    ASSERT_TRUE(std::holds_alternative<Plan>(read)) << std::get<std::string>(read);
    const AgeTables& t = std::get<Plan>(read).tables;
    EXPECT_EQ(t.earnedIncome[71], c.worker71) << c.fields;
    EXPECT_EQ(t.spouseEarnedIncome[71], c.spouse71) << c.fields;
    EXPECT_EQ(t.earnedIncome[64], c.worker64) << c.fields;
    EXPECT_EQ(t.spouseEarnedIncome[64], c.spouse64) << c.fields;
    EXPECT_EQ(t.earnedIncome[70], 2000) << c.fields;
  }
  // The worker dies in January of the year of 71: wages at 75 are the survivor's, and count.
  Plan moved = std::get<Plan>(Read(std::string(k2027) + couple));
  EXPECT_EQ(moved.tables.spouseEarnedIncome[75], 4000);
  RunCalculation(moved);
  EXPECT_EQ(moved.tables.wages[75], 4000);
  Plan kept = std::get<Plan>(Read(std::string(k2027) + couple + R"(, "spouseEarnedIncome": {})"));
  RunCalculation(kept);
  EXPECT_EQ(kept.tables.wages[75], 0);
}

}  // namespace
}  // namespace velmora
