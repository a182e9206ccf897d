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

}  // namespace

void CompareCases(Plan& plan, int firstAge) {
  AgeTables& t = plan.tables;
  PlanInputs& in = plan.inputs;
  const bool startsEarly = in.normalRetirementAge > in.retirementAge;
  const double interestRate = in.interestRate;
  int32_t runningDifference = 0;  // whole dollars
  float runningInterest = 0;
  float negativeCount = 0;  // the ages so far at which the early start is behind
  const AgeSpan ages = ComputedAges(kFirstComputedAge, LastComputedAge(in));
  for (int age = ages.first; age <= ages.last; ++age) {
    t.baseBenefit[age] += t.baseSpouseBenefit[age];
    t.baseNetIncome[age] =
        NetIncome(t.baseBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.baseTax[age]);
    t.optionBenefit[age] += t.optionSpouseBenefit[age];
    t.optionNetIncome[age] =
        NetIncome(t.optionBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.optionTax[age]);
    t.yearlyDifference[age] =
        static_cast<float>(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
    if (age < firstAge) {
      // Kept: the float of the running difference gives it back, also at an integer
      // limit.
      runningDifference = ClampedWhole<int32_t>(t.cumulativeDifference[age]);
      runningInterest = t.accumulatedInterest[age];
    } else {
      const float sum = static_cast<float>(runningDifference + double{t.yearlyDifference[age]});
      runningDifference = ClampedWhole<int32_t>(RoundHalfEven(sum));
      t.cumulativeDifference[age] = static_cast<float>(runningDifference);
      t.yearInterest[age] = TruncatedFloat(t.cumulativeDifference[age] * interestRate / 100);
      runningInterest += t.yearInterest[age];
      t.accumulatedInterest[age] = runningInterest;
      t.cumulativeWithInterest[age] =
          static_cast<float>(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
    }
    if (startsEarly && t.cumulativeWithInterest[age] < 0) {
      negativeCount += 1;
      in.breakevenAge = static_cast<float>(age - double{negativeCount} + 1);
    }
  }
}

}  // namespace velmora
