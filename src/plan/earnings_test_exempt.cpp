#include <array>
#include <cstdint>

#include "plan/benefit_law.h"

namespace velmora {

const YearSeries& EarningsTestExemptAmounts() {
  static constexpr std::array<int32_t, 2> kAmounts = {24480, 25560};
  static const YearSeries kSeries{2026, kAmounts};
  return kSeries;
}

const YearSeries& FraYearExemptAmounts() {
  static constexpr std::array<int32_t, 2> kAmounts = {65160, 67920};
  static const YearSeries kSeries{2026, kAmounts};
  return kSeries;
}

}  // namespace velmora
