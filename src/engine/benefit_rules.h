#pragma once
// The monthly figures every yearly stream is built from. They run in this order, because
// the reduction and the credit are counted from the normal retirement age.

#include "plan/plan.h"

namespace velmora {

// birthYear, spouseBirthYear (only while married), normalRetirementAge and
// spouseNormalRetirementAge (0 while single), in whole years.
void ComputeNormalRetirementAges(Plan& plan);

// earlyReduction: 5/9 of 1 % of the base benefit for each month the OPTION CASE starts
// before the normal age, truncated; 0 or negative.
void ComputeEarlyReduction(Plan& plan);

// lateCredit: the credit rate of the year the worker reaches 65 for each month, up to 60,
// that the OPTION CASE starts after the normal age, rounded; 0 or positive.
void ComputeLateCredit(Plan& plan);

// spouseEarlyReduction: 25/36 of 1 % of the spouse's half benefit for each month the
// spouse starts before 65, rounded; 0 or negative.
void ComputeSpouseEarlyReduction(Plan& plan);

}  // namespace velmora
