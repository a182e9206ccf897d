#pragma once
// A second calculation of every rule set, written from the rules alone and as plainly as
// they read: the figures of law typed in here once more, each step a line, no state kept
// between the ages but the running amounts the rules name. The engine's figures are held
// to it figure by figure.

#include "plan/plan.h"

namespace velmora {

// The plan with its derived fields, breakevenAge and every output table worked out anew
// from its inputs and its three input tables.
Plan ReferenceCalculation(const Plan& plan);

}  // namespace velmora
