#include "engine/comparison.h"

#include <cstdint>

#include "engine/age_span.h"
#include "engine/calculation.h"
#include "engine/stored_number.h"
#include "plan/rounding.h"

namespace velmora {
namespace {

float NetIncome(float benefit, float earned, float other, float tax) {
  return static_cast<float>((double{benefit} + earned) + (double{other} - tax));
}

// The difference so far in whole dollars, and the interest accumulated on it.
struct RunningSums {
  int32_t difference = 0;
  float interest = 0;
};

// One year of the comparison: the net incomes of both cases, their difference, the
// difference accumulated in whole dollars, the year's interest on it, truncated, and the
// accumulated difference with its interest.
void CompareYear(AgeTables& t, int age, double interestRate, RunningSums& sums) {
  t.baseNetIncome[age] =
      NetIncome(t.baseBenefit[age], t.wages[age], t.otherIncome[age], t.baseTax[age]);
  t.optionNetIncome[age] =
      NetIncome(t.optionBenefit[age], t.wages[age], t.otherIncome[age], t.optionTax[age]);
  t.yearlyDifference[age] =
      static_cast<float>(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
  const float sum = static_cast<float>(sums.difference + double{t.yearlyDifference[age]});
  sums.difference = ClampedWhole<int32_t>(RoundHalfEven(sum));
  t.cumulativeDifference[age] = static_cast<float>(sums.difference);
  t.yearInterest[age] = TruncatedFloat(t.cumulativeDifference[age] * interestRate / 100);
  sums.interest += t.yearInterest[age];
  t.accumulatedInterest[age] = sums.interest;
  t.cumulativeWithInterest[age] =
      static_cast<float>(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
}

}  // namespace

void CompareCases(Plan& plan, int firstAge) {
  AgeTables& t = plan.tables;
  PlanInputs& in = plan.inputs;
  const bool startsEarly = in.normalRetirementAge > in.retirementAge;
  const AgeSpan ages = ComputedAges(kFirstComputedAge, LastComputedAge(in));
  // A run that goes on from firstAge keeps the figures of the ages before it, and the
  // running sums go on from those of the age before; the float of the running difference
  // gives it back, also at an integer limit.
  const bool goesOn = firstAge > ages.first;
  RunningSums sums;
  if (goesOn) {
    sums.difference = ClampedWhole<int32_t>(t.cumulativeDifference[firstAge - 1]);
    sums.interest = t.accumulatedInterest[firstAge - 1];
  }
  // Under current law the comparison is its rows, which end with the last year someone
  // lives in; the 1994 rules count every computed age.
  const int lastCountedAge =
      RuleSetDataOf(in.rules).currentBenefitLaw ? LastTableAge(in) : ages.last;
  float negativeCount = 0;  // the ages so far at which the early start is behind
  for (int age = ages.first; age <= ages.last; ++age) {
    t.baseBenefit[age] += t.baseSpouseBenefit[age];
    t.optionBenefit[age] += t.optionSpouseBenefit[age];
    if (age >= firstAge) CompareYear(t, age, in.interestRate, sums);
    if (startsEarly && age <= lastCountedAge && t.cumulativeWithInterest[age] < 0) {
      negativeCount += 1;
      in.breakevenAge = static_cast<float>(age - double{negativeCount} + 1);
    }
  }
}

}  // namespace velmora
