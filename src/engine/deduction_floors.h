#pragma once
// The standard deduction as the least deduction of each year.

#include "plan/plan.h"

namespace velmora {

// Raises every deduction from the first claim age to the last taxed age to at least the
// standard deduction of its year; a larger entry stays as it is.
void ApplyDeductionFloors(Plan& plan);

}  // namespace velmora
