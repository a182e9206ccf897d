// The age a date of birth gives: the age attained in the year, attained on the day before
// the birthday (20 CFR 404.2(c)(4)), so that a 1 January birthday's age comes a year early.

#include "cli/record_birth.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

struct AgeCase {
  const char* name;
  BirthDate birth;
  int year;
  int age;
};

void PrintTo(const AgeCase& c, std::ostream* out) {
  *out << c.name;
}

// Born 1 January 1960: attains 67 on 31 December 2026 and 68 on 31 December 2027, so the
// age attained in 2027 is 68, as for one born on 31 December 1959.
const AgeCase kAgeCases[] = {
    {"FirstOfJanuaryIn2027", {1960, 1, 1}, 2027, 68},
    {"FirstOfJanuaryIn2026", {1960, 1, 1}, 2026, 67},
    {"SecondOfJanuary", {1960, 1, 2}, 2027, 67},
    {"LastOfDecember", {1959, 12, 31}, 2027, 68},
    {"March", {1964, 3, 2}, 2026, 62},
};

class AgeAttainedTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeAttainedTest, IsTheYearLessTheTablesYearOfBirth) {
  const AgeCase& c = GetParam();
  EXPECT_EQ(AgeAttainedIn(c.year, c.birth), c.age);
  for (const Person person : {Person::kWorker, Person::kSpouse}) {
    PlanInputs in;
    in.currentYear = static_cast<int16_t>(c.year);
    in.rules = c.year == 2027 ? RuleSet::k2027 : RuleSet::k2026;
    in.currentAge = 62;
    const std::optional<std::string> problem =
        TakeBirth(in, person, RecordedBirth({c.birth, "s.xml", person}), std::nullopt);
    const bool within = Within(FieldsOf(person).ageNotStarted, c.age);
    EXPECT_EQ(!problem, within) << problem.value_or("");
    if (within) {
      EXPECT_EQ(in.*FieldsOf(person).age, c.age);
      EXPECT_EQ(BirthDateText(*(in.*FieldsOf(person).birth)), BirthDateText(c.birth));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Births, AgeAttainedTest, ::testing::ValuesIn(kAgeCases),
                         [](const ::testing::TestParamInfo<AgeCase>& param) {
                           return std::string(param.param.name);
                         });

// The worker's age comes first, so the spouse's gives the difference of the two. An age
// given beside a date of birth must be the one it gives, and the message says which to
// change, the plan's own date of birth or the age.
TEST(TakeBirthTest, SpousesAgeGivesTheAgeDifference) {
  PlanInputs in;
  in.rules = RuleSet::k2026;
  in.currentYear = 2026;
  ASSERT_FALSE(TakeBirth(in, Person::kWorker, RecordedBirth({{1962, 1, 1}, "a.xml"}), {}));
  const PersonBirth spouse = RecordedBirth({{1966, 5, 10}, "b.xml", Person::kSpouse});
  ASSERT_FALSE(TakeBirth(in, Person::kSpouse, spouse, {}));
  EXPECT_EQ(in.currentAge, 65);
  EXPECT_EQ(in.spouseAge, 60);
  EXPECT_EQ(in.ageDifference, 5);
  EXPECT_EQ(TakeBirth(in, Person::kSpouse, spouse, 60), std::nullopt);
  EXPECT_EQ(TakeBirth(in, Person::kSpouse, spouse, 59),
            "59 does not agree with the date of birth 1966-05-10 in b.xml, who attains 60 in "
            "2026; change spouseAge to 60 or leave it out");
  EXPECT_EQ(TakeBirth(in, Person::kWorker, PlanBirth({1964, 3, 10}, Person::kWorker), 61),
            "61 does not agree with birthDate 1964-03-10, who attains 62 in 2026; change "
            "currentAge to 62 or birthDate");
}

}  // namespace
}  // namespace velmora
