#pragma once
// The yearly benefits of both cases in constant dollars, each placed at the worker's age:
// the worker's own benefit, the spouse benefit while both live and the survivor benefit
// when the spouse outlives the worker.

#include "plan/plan.h"

namespace velmora {

// Needs the benefit rules of the same run and the four benefit tables cleared for the
// computed ages; writes only the ages that draw a benefit. Every amount grows by the
// cost-of-living rate over inflation once a year, starting in its own first year. An
// inflation rate of -100 % or less leaves no real value to grow: every stream is then 0.
void BuildBenefitStreams(Plan& plan);

// The yearly real growth of every benefit: the cost-of-living rate over inflation; 0 at
// an inflation rate of -100 % or below, where no real value is left.
float GrowthFactor(const PlanInputs& in);

}  // namespace velmora
