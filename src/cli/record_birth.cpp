#include "cli/record_birth.h"

#include <cstdio>

namespace velmora {
namespace {

// The current ages the age screen takes.
constexpr int kYoungest = 20;
constexpr int kOldest = 65;

}  // namespace

std::string DateText(const BirthDate& date) {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<std::string> TakeAgeFromBirth(PlanInputs& in, const RecordBirth& birth,
                                            bool planGivesAge) {
  const int age = in.currentYear - birth.date.year;
  const std::string gives = "the date of birth " + DateText(birth.date) + " in " + birth.source +
                            " gives " + std::to_string(age) + " in " +
                            std::to_string(in.currentYear);
  if (planGivesAge && in.currentAge != age)
    return "is " + std::to_string(in.currentAge) + ", but " + gives;
  if (age < kYoungest || age > kOldest)
    return gives + ", and Velmora plans for current ages from " + std::to_string(kYoungest) +
           " to " + std::to_string(kOldest);
  in.currentAge = static_cast<int16_t>(age);
  return std::nullopt;
}

}  // namespace velmora
