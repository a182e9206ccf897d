// The input screens, a plan file and an earnings record's date of birth keep the same
// values: every whole age at the edge of a field's range is kept by all of them or by
// none, and so is every inflation rate. The screen is given an age as a user would reach
// it, with a fraction it drops where the whole age itself is not taken (a current age of
// 19 is kept from 19.5).

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <variant>

#include "cli/plan_file.h"
#include "entry/age_data_screen.h"
#include "entry/entry_fixture.h"
#include "entry/interest_rates_screen.h"

namespace velmora {
namespace {

enum Item {
  kCurrentAge = 1,
  kRetirementAge,
  kLifeExpectancy,
  kSpouseAge,
  kSpouseRetirement,
  kSpouseLife
};

struct EdgeCase {
  const char* name;
  Item item;          // the row of the age screen
  const char* field;  // the plan file's name of the same field
  const char* typed;  // on the screen
  int16_t age;        // in the plan file, and kept from what was typed
  bool kept;
};

// The current ages under the rules of 1994.
const EdgeCase kCurrentAgeEdges[] = {
    {"CurrentAge18", kCurrentAge, "currentAge", "18.5", 18, false},
    {"CurrentAge19", kCurrentAge, "currentAge", "19.5", 19, true},
    {"CurrentAge20", kCurrentAge, "currentAge", "20", 20, true},
    {"CurrentAge65", kCurrentAge, "currentAge", "65", 65, true},
    {"CurrentAge66", kCurrentAge, "currentAge", "66", 66, false},
};

const EdgeCase kOtherAgeEdges[] = {
    {"RetirementAge61", kRetirementAge, "retirementAge", "61.5", 61, false},
    {"RetirementAge62", kRetirementAge, "retirementAge", "62", 62, true},
    {"RetirementAge70", kRetirementAge, "retirementAge", "70.9", 70, true},
    {"RetirementAge71", kRetirementAge, "retirementAge", "71", 71, false},
    {"LifeExpectancy99", kLifeExpectancy, "lifeExpectancy", "99.5", 99, true},
    {"LifeExpectancy100", kLifeExpectancy, "lifeExpectancy", "100", 100, false},
    {"SpouseAge19", kSpouseAge, "spouseAge", "19.5", 19, false},
    {"SpouseAge20", kSpouseAge, "spouseAge", "20", 20, true},
    {"SpouseAge70", kSpouseAge, "spouseAge", "70", 70, true},
    {"SpouseAge71", kSpouseAge, "spouseAge", "71", 71, false},
    {"SpouseRetirementAge61", kSpouseRetirement, "spouseRetirementAge", "61.5", 61, false},
    {"SpouseRetirementAge62", kSpouseRetirement, "spouseRetirementAge", "62", 62, true},
    {"SpouseRetirementAge70", kSpouseRetirement, "spouseRetirementAge", "70.5", 70, true},
    {"SpouseRetirementAge71", kSpouseRetirement, "spouseRetirementAge", "71", 71, false},
    {"SpouseLifeExpectancy99", kSpouseLife, "spouseLifeExpectancy", "99.5", 99, true},
    {"SpouseLifeExpectancy100", kSpouseLife, "spouseLifeExpectancy", "100", 100, false},
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

// The spouse's later ages need a spouse, here one of 60.
bool NeedsSpouse(const EdgeCase& c) {
  return c.item == kSpouseRetirement || c.item == kSpouseLife;
}

int16_t PlanAge(const PlanInputs& in, Item item) {
  const int16_t PlanInputs::*fields[] = {
      &PlanInputs::currentAge, &PlanInputs::retirementAge,       &PlanInputs::lifeExpectancy,
      &PlanInputs::spouseAge,  &PlanInputs::spouseRetirementAge, &PlanInputs::spouseLifeExpectancy};
  return in.*fields[item - 1];
}

// "taken", or the message that refuses the plan.
std::string Outcome(const std::variant<Plan, std::string>& read) {
  return std::holds_alternative<Plan>(read) ? "taken" : std::get<std::string>(read);
}

class InputLimitsTest : public EntryScreenTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(InputLimitsTest, TheAgeScreenKeepsTheAgeWhenAPlanFileMay) {
  const EdgeCase& c = GetParam();
  if (NeedsSpouse(c)) {
    in.spouseAge = 60;
    in.spouseRetirementAge = 70;
    in.spouseLifeExpectancy = 99;
    in.ageDifference = 2;
  }
  term.Press(ui::Key::Down, c.item);
  Enter(c.typed);
  EXPECT_FALSE(Run(AgeDataScreen));
  EXPECT_EQ(PlanAge(in, c.item) == c.age, c.kept) << "the screen keeps " << PlanAge(in, c.item);

  const std::string spouse = NeedsSpouse(c) ? R"("spouseAge": 60, )" : "";
  const std::string text = "{" + spouse + "\"" + c.field + "\": " + std::to_string(c.age) + "}";
  const std::variant<Plan, std::string> read = ReadPlanText(text, "plan.json");
  EXPECT_EQ(std::holds_alternative<Plan>(read), c.kept) << text << ": " << Outcome(read);
  if (const Plan* plan = std::get_if<Plan>(&read)) {
    EXPECT_EQ(PlanAge(plan->inputs, c.item), c.age);
  }
}

// Under current law a date of birth gives the current age in the year of the rules (born
// in 2007, 19 in 2026), a record's as the plan's own, and the plan may give the same age
// itself: up to 70 for one who has not started, up to 99 for one who has.
struct CurrentLawAge {
  const char* name;
  int16_t age;
  bool started;
  bool kept;
};

const CurrentLawAge kCurrentLawAges[] = {
    {"NotStarted18", 18, false, false}, {"NotStarted19", 19, false, true},
    {"NotStarted70", 70, false, true},  {"NotStarted71", 71, false, false},
    {"Started99", 99, true, true},      {"Started100", 100, true, false},
};

void PrintTo(const CurrentLawAge& c, std::ostream* os) {
  *os << c.name;
}

class BirthLimitsTest : public ::testing::TestWithParam<CurrentLawAge> {};

TEST_P(BirthLimitsTest, ADateOfBirthGivesTheCurrentAgeWhenAPlanFileMay) {
  const CurrentLawAge& c = GetParam();
  const BirthDate born{2026 - c.age, 7, 1};
  const std::string started = c.started ? R"(, "started": "2025-01")" : "";
  const std::string rules = R"("rules": "2026", "lifeExpectancy": 99)" + started;
  const RecordBirth birth{born, "statement.xml"};
  const std::string plans[] = {
      "{" + rules + "}",
      "{" + rules + R"(, "birthDate": ")" + BirthDateText(born) + "\"}",
      "{" + rules + R"(, "currentAge": )" + std::to_string(c.age) + "}",
  };
  for (const std::string& text : plans) {
    const RecordBirths births = text == plans[0] ? RecordBirths{birth} : RecordBirths{};
    const std::variant<Plan, std::string> read = ReadPlanText(text, "plan.json", {}, births);
    EXPECT_EQ(std::holds_alternative<Plan>(read), c.kept) << text << ": " << Outcome(read);
    if (const Plan* plan = std::get_if<Plan>(&read)) {
      EXPECT_EQ(plan->inputs.currentAge, c.age);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(CurrentAge, InputLimitsTest, ::testing::ValuesIn(kCurrentAgeEdges),
                         CaseName<EdgeCase>);
INSTANTIATE_TEST_SUITE_P(OtherAges, InputLimitsTest, ::testing::ValuesIn(kOtherAgeEdges),
                         CaseName<EdgeCase>);
INSTANTIATE_TEST_SUITE_P(CurrentLaw, BirthLimitsTest, ::testing::ValuesIn(kCurrentLawAges),
                         CaseName<CurrentLawAge>);

// The inflation rate is tested on the float it becomes, by the rates screen and a plan
// file alike.
struct RateEdge {
  const char* name;
  const char* typed;  // on the screen and in the file
  bool kept;
};

const RateEdge kInflationEdges[] = {
    {"Minus100", "-100", false},
    {"BecomesMinus100AsAFloat", "-99.999999999", false},
    {"FloatJustAboveMinus100", "-99.999992", true},
    {"Plus100", "100", true},
};

void PrintTo(const RateEdge& c, std::ostream* os) {
  *os << c.name;
}

class InflationLimitsTest : public EntryScreenTest,
                            public ::testing::WithParamInterface<RateEdge> {};

TEST_P(InflationLimitsTest, TheRatesScreenKeepsTheRateWhenAPlanFileMay) {
  const RateEdge& c = GetParam();
  const float rate = std::strtof(c.typed, nullptr);
  term.Press(ui::Key::Down, 2);
  Enter(c.typed);
  EXPECT_FALSE(Run(InterestRatesScreen));
  EXPECT_EQ(in.inflationRate == rate, c.kept) << "the screen keeps " << in.inflationRate;

  const std::string text = std::string(R"({"inflationRate": )") + c.typed + "}";
  const std::variant<Plan, std::string> read = ReadPlanText(text, "plan.json");
  EXPECT_EQ(std::holds_alternative<Plan>(read), c.kept) << Outcome(read);
  if (const Plan* plan = std::get_if<Plan>(&read)) {
    EXPECT_EQ(plan->inputs.inflationRate, rate);
  }
}

INSTANTIATE_TEST_SUITE_P(Inflation, InflationLimitsTest, ::testing::ValuesIn(kInflationEdges),
                         CaseName<RateEdge>);

}  // namespace
}  // namespace velmora
