#pragma once
// The figures of the Social Security Administration that turn a record of taxed earnings
// into a benefit, by calendar year. A rule set finds its own by its year: a later rule set
// needs later years here, never other code.

#include "plan/year_series.h"

namespace velmora {

// The national average wage index, in cents, 1951 on.
const YearSeries& AverageWageIndexCents();

// The contribution and benefit base: the most earnings of a year that are taxed and
// counted, in dollars, 1937 on.
const YearSeries& TaxableMaximum();

// The two bend points of the benefit formula, in dollars, by the year of first
// eligibility (the year of 62), 1979 on.
const YearSeries& FirstBendPoint();
const YearSeries& SecondBendPoint();

// The cost-of-living adjustments in tenths of a percent, by the December they took
// effect, 1975 on.
const YearSeries& CostOfLivingTenths();

}  // namespace velmora
