#include "engine/comparison.h"

#include <bit>
#include <cstdint>

#include "engine/age_span.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

float NetIncome(float benefit, float earned, float other, float tax) {
  return static_cast<float>((double{benefit} + earned) + (double{other} - tax));
}

struct ComparisonRun {
  AgeTables& t;
  PlanInputs& in;
  bool startsEarly;
  double interestRate;
  int32_t runningDifference = 0;
  float runningInterest = 0;
  float negativeCount = 0;

  void AccumulateInterest(int age) {
    runningInterest += t.yearInterest[age];
    t.accumulatedInterest[age] = runningInterest;
    t.cumulativeWithInterest[age] =
        static_cast<float>(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
    if (startsEarly && t.cumulativeWithInterest[age] < 0) {
      negativeCount += 1;
      in.breakevenAge = static_cast<float>(age - double{negativeCount} + 1);
    }
  }

  void CompareAge(int age) {
    t.baseBenefit[age] += t.baseSpouseBenefit[age];
    t.baseNetIncome[age] =
        NetIncome(t.baseBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.baseTax[age]);
    t.optionBenefit[age] += t.optionSpouseBenefit[age];
    t.optionNetIncome[age] =
        NetIncome(t.optionBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.optionTax[age]);
    t.yearlyDifference[age] =
        static_cast<float>(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
    runningDifference = ClampedWhole<int32_t>(
        RoundedFloat(static_cast<double>(runningDifference) + t.yearlyDifference[age]));
    t.cumulativeDifference[age] = static_cast<float>(runningDifference);
    t.yearInterest[age] = TruncatedFloat(t.cumulativeDifference[age] * interestRate / 100);
    AccumulateInterest(age);
  }

  // Ages at which every benefit, tax and income is +0 give what CompareAge gives there, worked
  // out once: net incomes and the yearly difference are 0, and the running difference, made
  // whole as a float once, is the same at every such age, so its interest is too. Only the
  // running interest moves, by the same amount each year.
  void CompareQuietAges(int first, int last) {
    if (first > last) return;
    runningDifference = ClampedWhole<int32_t>(RoundedFloat(static_cast<double>(runningDifference)));
    const float difference = static_cast<float>(runningDifference);
    const float interest = TruncatedFloat(difference * interestRate / 100);
    for (int age = first; age <= last; ++age) {
      t.baseNetIncome[age] = 0;
      t.optionNetIncome[age] = 0;
      t.yearlyDifference[age] = 0;
      t.cumulativeDifference[age] = difference;
      t.yearInterest[age] = interest;
      AccumulateInterest(age);
    }
  }
};

bool IsPositiveZero(float value) {
  return std::bit_cast<uint32_t>(value) == 0;
}

// Nothing is paid, taxed or earned at this age in either case.
bool IsQuiet(const AgeTables& t, int age) {
  for (const AgeTable* table :
       {&t.earnedIncome, &t.otherIncome, &t.baseBenefit, &t.optionBenefit, &t.baseSpouseBenefit,
        &t.optionSpouseBenefit, &t.baseTax, &t.optionTax}) {
    if (!IsPositiveZero((*table)[age])) return false;
  }
  return true;
}

}  // namespace

void CompareCases(Plan& plan) {
  AgeTables& t = plan.tables;
  PlanInputs& in = plan.inputs;
  ComparisonRun run{t, in, in.normalRetirementAge > in.retirementAge, in.interestRate};
  // Before the first benefit and after both lives most ages are quiet.
  int firstActive = kFirstComputedAge;
  while (firstActive <= kLastComputedAge && IsQuiet(t, firstActive)) ++firstActive;
  int lastActive = kLastComputedAge;
  while (lastActive >= firstActive && IsQuiet(t, lastActive)) --lastActive;
  run.CompareQuietAges(kFirstComputedAge, firstActive - 1);
  for (int age = firstActive; age <= lastActive; ++age) run.CompareAge(age);
  run.CompareQuietAges(lastActive + 1, kLastComputedAge);
}

}  // namespace velmora
