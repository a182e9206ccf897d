#pragma once
// The earnings test of current law: what a year's earned income withholds from the
// benefits on the worker's record while the worker is below full retirement age, and
// the months it counts for the recomputation at that age.

#include "plan/benefit_law.h"

namespace velmora {

// The two benefits on the worker's record in one year, as paid after the test.
struct RecordBenefits {
  float worker;  // the worker's own
  float spouse;  // the spouse benefit on the worker's record
};

struct MonthsWithheld {
  int worker = 0;
  int spouse = 0;
};

// Withholds $1 for every $2 of earned income above the exempt amount, first from the
// worker's own benefit, then from the spouse benefit, neither below 0; returns the
// months withheld from each (the withheld share of the year's twelve, rounded up).
MonthsWithheld ApplyEarningsTest(const BenefitLaw& law, float earnedIncome,
                                 RecordBenefits& benefits);

}  // namespace velmora
