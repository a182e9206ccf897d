#pragma once
// A published figure for each year of an unbroken run of years.

#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

struct YearSeries {
  int firstYear;
  std::span<const int32_t> values;

  int LastYear() const { return firstYear + static_cast<int>(values.size()) - 1; }

  // The figure of the year, or nothing outside the years published.
  std::optional<int32_t> At(int year) const {
    if (year < firstYear || year > LastYear()) return std::nullopt;
    return values[static_cast<size_t>(year - firstYear)];
  }
};

}  // namespace velmora
