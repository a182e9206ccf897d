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
// Looked for from the end: the first step there that has begun is the last one.
template <typename Value, std::size_t N>
Value ValueForYear(const StepTable<Value, N>& table, int year) {
  for (auto step = table.rbegin(); step != table.rend(); ++step) {
    if (year >= step->year) return step->value;
  }
  return table.front().value;
}

}  // namespace velmora
