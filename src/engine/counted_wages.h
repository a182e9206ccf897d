#pragma once
// The wages the tax and the net incomes of each year count.

#include "plan/plan.h"

namespace velmora {

// Fills the wages table: under the 1994 rules the earned income as entered; under current
// law the worker's earned income and the spouse's, each in the years its person lives in,
// up to the year of the month of death, as the household's earnings test takes them.
void CountWages(Plan& plan);

}  // namespace velmora
