#pragma once
// A worker's record of taxed earnings as a statement file or a typed record gives it:
// the dollars taxed for Social Security in each year, the date of birth when the file
// has one, and the administration's own estimates to show beside the computed benefit.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/birth_date.h"

namespace velmora {

struct RecordedYear {
  int16_t year = 0;
  // The taxed earnings in cents; nothing for a year the record marks as not yet posted.
  std::optional<int64_t> cents;
  // The line of the file that gives the year, for messages.
  int line = 0;
  // The years of the file's row when one row gives the total of several (equal
  // otherwise), its share of that total being what cents hold.
  int16_t rowFirstYear = 0;
  int16_t rowLastYear = 0;
  int64_t rowTotalCents = 0;
};

// One of the administration's own estimates, as the statement names it ("EarlyRetirement")
// and the figures within it in the file's order ("RetirementAge 62", ...); the age and the
// monthly amount when the statement gives them as whole numbers.
struct StatedEstimate {
  std::string name;
  std::string figures;
  std::optional<int> years;
  int months = 0;
  std::optional<int> dollars;
};

struct EarningsRecord {
  std::vector<RecordedYear> years;  // in the order of the file, each year once
  std::optional<BirthDate> birth;
  std::vector<StatedEstimate> estimates;
};

}  // namespace velmora
