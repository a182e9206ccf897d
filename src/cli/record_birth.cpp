#include "cli/record_birth.h"

#include "plan/input_limits.h"

namespace velmora {
namespace {

void SetSpouseDefaults(PlanInputs& in) {
  if (in.spouseRetirementAge == 0)
    in.spouseRetirementAge = static_cast<int16_t>(kInputLimits.spouseRetirementAge.high);
  if (in.spouseLifeExpectancy == 0)
    in.spouseLifeExpectancy = static_cast<int16_t>(kInputLimits.spouseLifeExpectancy.high);
  in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
}

}  // namespace

PersonBirth PlanBirth(const BirthDate& date, Person person) {
  const std::string& field = FieldsOf(person).birthName;
  return {date, field + " " + BirthDateText(date), field};
}

PersonBirth RecordedBirth(const RecordBirth& birth) {
  return {birth.date, "the date of birth " + BirthDateText(birth.date) + " in " + birth.source,
          "leave it out"};
}

int AgeAttainedIn(int year, const BirthDate& birth) {
  return year - TableBirthYear(birth);
}

std::optional<std::string> TakeBirth(PlanInputs& in, Person person, const PersonBirth& birth,
                                     std::optional<int> givenAge) {
  const PersonFields& fields = FieldsOf(person);
  const int age = AgeAttainedIn(in.currentYear, birth.date);
  const std::string attains = std::to_string(age) + " in " + std::to_string(in.currentYear);
  if (givenAge && *givenAge != age)
    return std::to_string(*givenAge) + " does not agree with " + birth.named + ", who attains " +
           attains + "; change " + fields.ageName + " to " + std::to_string(age) + " or " +
           birth.change;
  in.*fields.age = static_cast<int16_t>(age);
  if (!Within(AgeLimitOf(in, person), age))
    return birth.named + " gives " + attains + ", and Velmora plans for " + fields.ages + " " +
           AgeRangeText(in, person);
  in.*fields.birth = birth.date;
  if (person == Person::kSpouse) SetSpouseDefaults(in);
  return std::nullopt;
}

}  // namespace velmora
