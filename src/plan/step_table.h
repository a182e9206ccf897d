#pragma once
// A figure that changes with a year: from each listed year on, the value beside it.

#include <array>
#include <cstddef>

namespace velmora {

template <typename Value>
struct FromYear {
  int year;
  Value value;
};

template <typename Value, std::size_t N>
using StepTable = std::array<FromYear<Value>, N>;

// The value of the last step at or before the year; the first step's before them all.
template <typename Value, std::size_t N>
Value ValueForYear(const StepTable<Value, N>& table, int year) {
  Value value = table.front().value;
  for (const FromYear<Value>& step : table) {
    if (year >= step.year) value = step.value;
  }
  return value;
}

}  // namespace velmora
