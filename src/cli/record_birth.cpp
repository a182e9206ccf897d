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

int AgeAttainedIn(int year, const BirthDate& birth) {
  return year - TableBirthYear(birth);
}

std::optional<std::string> TakeAgeFromBirth(PlanInputs& in, const RecordBirth& birth,
                                            bool planGivesAge) {
  const PersonFields& person = FieldsOf(birth.person);
  int16_t& field = in.*person.age;
  const int age = AgeAttainedIn(in.currentYear, birth.date);
  const std::string gives = "the date of birth " + BirthDateText(birth.date) + " in " +
                            birth.source + " gives " + std::to_string(age) + " in " +
                            std::to_string(in.currentYear);
  if (planGivesAge && field != age) return "is " + std::to_string(field) + ", but " + gives;
  if (!Within(person.ageLimit, age))
    return gives + ", and Velmora plans for " + person.ages + " " + RangeText(person.ageLimit);
  field = static_cast<int16_t>(age);
  if (birth.person == Person::kSpouse) SetSpouseDefaults(in);
  return std::nullopt;
}

}  // namespace velmora
