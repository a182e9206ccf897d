#pragma once
// Months as the calculation by month counts them.

namespace velmora {

// The month of a year, 1 for January: year * 12 + (month - 1).
constexpr int MonthOf(int year, int month) {
  return year * 12 + (month - 1);
}

}  // namespace velmora
