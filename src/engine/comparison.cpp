#include "engine/comparison.h"

#include <cstdint>

#include "engine/age_span.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

float NetIncome(float benefit, float earned, float other, float tax) {
  return static_cast<float>((double{benefit} + earned) + (double{other} - tax));
}

void FormBaseCase(AgeTables& t) {
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) {
    t.baseBenefit[age] += t.baseSpouseBenefit[age];
    t.baseNetIncome[age] =
        NetIncome(t.baseBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.baseTax[age]);
  }
}

}  // namespace

void CompareCases(Plan& plan) {
  AgeTables& t = plan.tables;
  PlanInputs& in = plan.inputs;
  FormBaseCase(t);
  const bool startsEarly = in.normalRetirementAge > in.retirementAge;
  const double interestRate = in.interestRate;
  int32_t runningDifference = 0;
  float runningInterest = 0;
  float negativeCount = 0;
  for (int age = kFirstComputedAge; age <= kLastComputedAge; ++age) {
    t.optionBenefit[age] += t.optionSpouseBenefit[age];
    t.optionNetIncome[age] =
        NetIncome(t.optionBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.optionTax[age]);
    t.yearlyDifference[age] =
        static_cast<float>(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
    runningDifference = ClampedWhole<int32_t>(
        RoundedFloat(static_cast<double>(runningDifference) + t.yearlyDifference[age]));
    t.cumulativeDifference[age] = static_cast<float>(runningDifference);
    t.yearInterest[age] = TruncatedFloat(t.cumulativeDifference[age] * interestRate / 100);
    runningInterest += t.yearInterest[age];
    t.accumulatedInterest[age] = runningInterest;
    t.cumulativeWithInterest[age] =
        static_cast<float>(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
    if (startsEarly && t.cumulativeWithInterest[age] < 0) {
      negativeCount += 1;
      in.breakevenAge = static_cast<float>(age - double{negativeCount} + 1);
    }
  }
}

}  // namespace velmora
