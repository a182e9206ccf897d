#include "cli/record_birth.h"

#include "plan/input_limits.h"

namespace velmora {

std::optional<std::string> TakeAgeFromBirth(PlanInputs& in, const RecordBirth& birth,
                                            bool planGivesAge) {
  const int age = in.currentYear - birth.date.year;
  const std::string gives = "the date of birth " + BirthDateText(birth.date) + " in " +
                            birth.source + " gives " + std::to_string(age) + " in " +
                            std::to_string(in.currentYear);
  if (planGivesAge && in.currentAge != age)
    return "is " + std::to_string(in.currentAge) + ", but " + gives;
  const InputLimit& limit = kInputLimits.currentAge;
  if (!Within(limit, age))
    return gives + ", and Velmora plans for current ages " + RangeText(limit);
  in.currentAge = static_cast<int16_t>(age);
  return std::nullopt;
}

}  // namespace velmora
