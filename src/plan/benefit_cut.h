#pragma once
// An optional cut of every benefit from a year on, as when the trust fund's reserves run
// out (the 2025 Trustees Report: 77 % of scheduled benefits payable from 2033).

#include <string>

#include "plan/input_limits.h"

namespace velmora {

struct BenefitCut {
  int year;        // the first calendar year cut
  double percent;  // of every amount of that year and later
};

// The years a cut may start in: from the year after today's to 2100.
InputLimit BenefitCutYears(int todayYear);
inline constexpr InputLimit kBenefitCutPercent{0, 100};

// Why the cut cannot be taken, naming the field to change, or an empty text when it can.
std::string BenefitCutProblem(const BenefitCut& cut, int todayYear);

}  // namespace velmora
