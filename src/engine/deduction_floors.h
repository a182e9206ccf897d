#pragma once
// The standard deduction as the least deduction of each year.

#include <cstdint>

#include "plan/plan.h"

namespace velmora {

// Raises every deduction from the first claim age to the last taxed age to at least the
// standard deduction of its year; a larger entry stays as it is.
void ApplyDeductionFloors(Plan& plan);

// A plan's deductions as they were entered, before any floor. A plan whose floors were
// applied holds no deduction below its floor, and one that equals its floor reads as the
// floor, with nothing entered (an entry of at most the floor is not kept once the floor
// raises it); a plan with a deduction below its floor had no floors applied, and each of
// its deductions is an entry.
struct EnteredDeductions {
  AgeTable amounts{};
  bool floored = false;
};
EnteredDeductions EnteredDeductionsOf(const Plan& plan);

// The plan with other lives, its deductions as loading a plan file of those lives with
// the entries gives them: the floors of the filing of each year of those lives, when the
// plan had floors at all.
void SetLivesAndFloors(Plan& plan, const EnteredDeductions& entered, int16_t lifeExpectancy,
                       int16_t spouseLifeExpectancy);

}  // namespace velmora
