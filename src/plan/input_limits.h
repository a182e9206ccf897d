#pragma once
// The ranges of the inputs, as the input screens keep them. The screens store no value
// outside them, a plan file may give none, and the current age that an earnings record's
// date of birth gives must lie within them; all of these read them here, so that an age
// means the same to each.

#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

// The values a field may hold: from low to high, both included, or above low when
// aboveLow is set. Ages and dollars are whole; rates are percent per year.
struct InputLimit {
  double low;
  double high;
  bool aboveLow = false;
};

// A rate may be as low as a 32-bit float goes.
constexpr double kLowestFloat = -std::numeric_limits<float>::max();

// Named as the fields of the planning record and of a plan file.
struct InputLimits {
  // The age screen takes a current age typed above 19 and keeps its whole years, so
  // 19.5 is kept as 19.
  InputLimit currentAge{19, 65};
  // The first and the last age at which a benefit can start; the income tables begin
  // at the first.
  InputLimit retirementAge{62, 70};
  // Never below the retirement age.
  InputLimit lifeExpectancy{62, 99};
  // A spouse's age typed below 20 records the worker as not married (0); above the
  // spouse's last start age it has no start to make.
  InputLimit spouseAge{20, 70};
  InputLimit spouseRetirementAge{62, 70};
  // Under current law the ages are those attained in today's year: up to the last start
  // age for one who has not started, up to 99 for one who already receives a benefit.
  InputLimit currentAgeNotStarted{19, 70};
  InputLimit currentAgeStarted{19, 99};
  InputLimit spouseAgeNotStarted{20, 70};
  InputLimit spouseAgeStarted{20, 99};
  // The months past the whole age of a start.
  InputLimit retirementMonths{0, 11};
  InputLimit spouseLifeExpectancy{62, 99};
  // The benefit screen keeps a larger amount as 9999; the field is 16 bits wide.
  InputLimit monthlyBenefit{std::numeric_limits<int16_t>::min(), 9999};
  InputLimit spouseOwnBenefit{0, 9999};
  // The rates screen keeps a larger rate as 100.
  InputLimit interestRate{kLowestFloat, 100};
  // At -100 % or below money keeps no value, and prices would be divided by 0; the test
  // is made on the stored float, since -99.999999999 is -100 once it is one.
  InputLimit inflationRate{-100, 100, true};
  InputLimit colaRate{kLowestFloat, 100};
  // Every probability of dying of the life table is multiplied by it.
  InputLimit mortality{0.25, 4};
};

inline constexpr InputLimits kInputLimits{};

// The shortest text that reads back as the value: "19", "-100", "0.25".
std::string ShortestText(double value);

// True when value lies within the limit; never for NaN.
bool Within(const InputLimit& limit, double value);

// The range in the words of a message: "from 19 to 65", "above -100 and at most 100".
std::string RangeText(const InputLimit& limit);
// Its lower end alone: "at least 20", "above -100".
std::string LowText(const InputLimit& limit);
// Its upper end alone: "at most 100".
std::string HighText(const InputLimit& limit);

}  // namespace velmora
