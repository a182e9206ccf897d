#include "engine/comparison.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/age_span.h"
#include "engine/calculation.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

float NetIncome(float benefit, float earned, float other, float tax) {
  return static_cast<float>((double{benefit} + earned) + (double{other} - tax));
}

// The whole numbers a float holds exactly: up to 2^24 in magnitude.
constexpr int32_t kExactWhole = 1 << 24;

// The running difference with a year's difference added, made whole. A whole year's
// difference with a sum within the whole numbers a float holds exactly gives the sum
// itself, so that is added in integers.
int32_t AddedWhole(int32_t running, float yearly) {
  if (std::fabs(yearly) <= static_cast<float>(kExactWhole) && running >= -kExactWhole &&
      running <= kExactWhole) {
    const int32_t whole = static_cast<int32_t>(yearly);
    const int32_t sum = running + whole;
    if (static_cast<float>(whole) == yearly && sum >= -kExactWhole && sum <= kExactWhole)
      return sum;
  }
  return ClampedWhole<int32_t>(RoundedFloat(static_cast<double>(running) + yearly));
}

// The sum of the magnitudes of the span's figures when every one is a whole number within
// 2^24 in magnitude, looked at side by side; none when one is not, or is NaN. The span's
// ages are never more than the tables', so the sum fits 32 bits.
std::optional<uint32_t> WholeMagnitudes(const AgeTable& table, int first, int last) {
  static_assert(uint64_t{kAgeTableSize} * kExactWhole <= UINT32_MAX);
  int notWhole = 0;
  uint32_t magnitudes = 0;
  for (int age = first; age <= last; ++age) {
    const float value = table[age];
    const bool exact = std::fabs(value) <= static_cast<float>(kExactWhole);
    const int32_t whole = static_cast<int32_t>(exact ? value : 0.0f);
    notWhole |= !exact | (static_cast<float>(whole) != value);
    magnitudes += static_cast<uint32_t>(whole < 0 ? -whole : whole);
  }
  if (notWhole != 0) return std::nullopt;
  return magnitudes;
}

struct ComparisonRun {
  AgeTables& t;
  PlanInputs& in;
  bool startsEarly;
  double interestRate;
  int32_t runningDifference = 0;
  float runningInterest = 0;
  float negativeCount = 0;
  int lastNegativeAge = 0;  // the last age an early start is behind at, with interest

  // The interest accumulated from first to last and the balance with it. Only the running
  // interest waits for the age before; the rest is worked out for all ages at once.
  void AccumulateInterest(int first, int last) {
    // Unrolled, as each age waits for the one before: counting the ages one by one would
    // be half the loop's work.
#pragma GCC unroll 4
    for (int age = first; age <= last; ++age) {
      runningInterest += t.yearInterest[age];
      t.accumulatedInterest[age] = runningInterest;
    }
    // The ages behind, with interest, are counted on the way.
    int behind = 0;
    for (int age = first; age <= last; ++age) {
      const float withInterest =
          static_cast<float>(double{t.cumulativeDifference[age]} + t.accumulatedInterest[age]);
      t.cumulativeWithInterest[age] = withInterest;
      behind += withInterest < 0;
    }
    if (startsEarly) NoteNegativeAges(first, last, behind);
  }

  // The ages an early start is behind at, with interest, of which first..last has count.
  // Whole numbers this small add up to the same float one by one or together. The last of
  // them is looked for from the end, only when there is one.
  void NoteNegativeAges(int first, int last, int count) {
    if (count == 0) return;
    negativeCount += static_cast<float>(count);
    int age = last;
    while (age > first && !(t.cumulativeWithInterest[age] < 0)) --age;
    lastNegativeAge = age;
  }

  // The running figures as an earlier run left them at the age before firstAge: every
  // one of them is kept in a table at each age. The running difference is a whole number
  // a float holds, or the integer limit, which its float gives back when clamped.
  void GoOnBefore(int firstAge) {
    if (firstAge <= kFirstComputedAge) return;
    const int before = firstAge - 1;
    runningDifference = ClampedWhole<int32_t>(t.cumulativeDifference[before]);
    runningInterest = t.accumulatedInterest[before];
    if (!startsEarly) return;
    int behind = 0;
    for (int age = kFirstComputedAge; age <= before; ++age)
      behind += t.cumulativeWithInterest[age] < 0;
    NoteNegativeAges(kFirstComputedAge, before, behind);
  }

  // The breakeven age: the last age an early start is behind at, less the ages it is
  // behind at, plus one. Nothing changes the count after that age.
  void SetBreakevenAge() const {
    if (lastNegativeAge > 0)
      in.breakevenAge = static_cast<float>(lastNegativeAge - double{negativeCount} + 1);
  }

  // What each case pays and leaves at one age, and the year's difference: nothing here
  // depends on another age.
  void CompareIncomes(int age) {
    t.baseBenefit[age] += t.baseSpouseBenefit[age];
    t.baseNetIncome[age] =
        NetIncome(t.baseBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.baseTax[age]);
    t.optionBenefit[age] += t.optionSpouseBenefit[age];
    t.optionNetIncome[age] =
        NetIncome(t.optionBenefit[age], t.earnedIncome[age], t.otherIncome[age], t.optionTax[age]);
    t.yearlyDifference[age] =
        static_cast<float>(double{t.optionNetIncome[age]} - t.baseNetIncome[age]);
  }

  // The running difference from one age to the next, made whole at every age. When every
  // year's difference is whole and their magnitudes with the running difference's add up
  // to no more than the whole numbers a float holds exactly, as in almost every plan, no
  // sum leaves those numbers and each step is the exact sum, which floats add up as well
  // as integers do; otherwise the ages are gone through one by one.
  void AccumulateDifference(int first, int last) {
    const std::optional<uint32_t> magnitudes = WholeMagnitudes(t.yearlyDifference, first, last);
    const int64_t running = std::abs(int64_t{runningDifference});
    if (magnitudes && running + *magnitudes <= kExactWhole) {
      float sum = static_cast<float>(runningDifference);
#pragma GCC unroll 4
      for (int age = first; age <= last; ++age) {
        sum += t.yearlyDifference[age];
        t.cumulativeDifference[age] = sum;
      }
      runningDifference = static_cast<int32_t>(sum);
      return;
    }
    // Unrolled, as each age waits for the one before.
#pragma GCC unroll 4
    for (int age = first; age <= last; ++age) {
      runningDifference = AddedWhole(runningDifference, t.yearlyDifference[age]);
      t.cumulativeDifference[age] = static_cast<float>(runningDifference);
    }
  }

  // The running difference from one age to the next, and the interest on it.
  void Accumulate(int first, int last) {
    AccumulateDifference(first, last);
    for (int age = first; age <= last; ++age)
      t.yearInterest[age] = TruncatedFloat(t.cumulativeDifference[age] * interestRate / 100);
    AccumulateInterest(first, last);
  }

  // The ages from first to last, the yearly figures of all of them first, as none waits
  // for another, then the running ones.
  void CompareAges(int first, int last) {
    for (int age = first; age <= last; ++age) CompareIncomes(age);
    Accumulate(first, last);
  }

  // The figures of a quiet age that do not wait for the age before. The tables of a quiet age
  // are written together, age by age: one pass over the ages instead of one for each table.
  void FillQuietIncomes(int age, float difference, float interest) {
    t.baseNetIncome[age] = 0;
    t.optionNetIncome[age] = 0;
    t.yearlyDifference[age] = 0;
    t.cumulativeDifference[age] = difference;
    t.yearInterest[age] = interest;
  }

  // Ages at which every benefit, tax and income is +0 give what CompareAges gives there, worked
  // out once: net incomes and the yearly difference are 0, and the running difference, made
  // whole as a float once, is the same at every such age, so its interest is too. Only the
  // running interest moves, by the same amount each year; by none when that is 0, as before
  // the first benefit, and then every figure is the same at every age.
  void CompareQuietAges(int first, int last) {
    if (first > last) return;
    runningDifference = ClampedWhole<int32_t>(RoundedFloat(static_cast<double>(runningDifference)));
    const float difference = static_cast<float>(runningDifference);
    const float interest = TruncatedFloat(difference * interestRate / 100);
    if (interest != 0) {
      for (int age = first; age <= last; ++age) FillQuietIncomes(age, difference, interest);
      AccumulateInterest(first, last);
      return;
    }
    // Adding a zero leaves the running interest as it is: it is never -0, having started
    // at +0.
    const float withInterest = static_cast<float>(double{difference} + runningInterest);
    for (int age = first; age <= last; ++age) {
      FillQuietIncomes(age, difference, interest);
      t.accumulatedInterest[age] = runningInterest;
      t.cumulativeWithInterest[age] = withInterest;
    }
    if (startsEarly && withInterest < 0) {
      // The count of all the span's ages at once: whole numbers this small add up to the
      // same float one by one or together.
      negativeCount += static_cast<float>(last - first + 1);
      lastNegativeAge = last;
    }
  }
};

// The incomes, which may be anything at any age; the benefits and taxes are +0 outside
// the ages the streams and the taxes wrote.
bool HasIncome(const AgeTables& t, int age) {
  return (std::bit_cast<uint32_t>(t.earnedIncome[age]) |
          std::bit_cast<uint32_t>(t.otherIncome[age])) != 0;
}

// Whether any age of first..last has an income, in one pass over the ages side by side:
// almost always there is none, and then no age needs a look of its own.
bool AnyIncome(const AgeTables& t, int first, int last) {
  uint32_t bits = 0;
  for (int age = first; age <= last; ++age)
    bits |=
        std::bit_cast<uint32_t>(t.earnedIncome[age]) | std::bit_cast<uint32_t>(t.otherIncome[age]);
  return bits != 0;
}

// The first age from first on with an income; last + 1 when there is none up to last.
int FirstIncomeAge(const AgeTables& t, int first, int last) {
  if (!AnyIncome(t, first, last)) return last + 1;
  int age = first;
  while (!HasIncome(t, age)) ++age;
  return age;
}

// The last age down to first with an income; first - 1 when there is none down to first.
int LastIncomeAge(const AgeTables& t, int first, int last) {
  if (!AnyIncome(t, first, last)) return first - 1;
  int age = last;
  while (!HasIncome(t, age)) --age;
  return age;
}

// The ages of the span from the first to the last at which anything is paid, taxed or
// earned in either case: before and after them every figure is +0.
AgeSpan ActiveAges(const AgeTables& t, AgeSpan written, AgeSpan ages) {
  written = {std::max(written.first, ages.first), std::min(written.last, ages.last)};
  if (IsEmpty(written)) {
    const int first = FirstIncomeAge(t, ages.first, ages.last);
    return {first, LastIncomeAge(t, first, ages.last)};
  }
  return {std::min(FirstIncomeAge(t, ages.first, written.first - 1), written.first),
          std::max(LastIncomeAge(t, written.last + 1, ages.last), written.last)};
}

}  // namespace

void CompareCases(Plan& plan, AgeSpan written, int firstAge) {
  AgeTables& t = plan.tables;
  PlanInputs& in = plan.inputs;
  ComparisonRun run{t, in, in.normalRetirementAge > in.retirementAge, in.interestRate};
  firstAge = std::max(firstAge, kFirstComputedAge);
  run.GoOnBefore(firstAge);
  const int lastComputed = LastComputedAge(in);
  // Before the first benefit and after both lives most ages are quiet.
  const AgeSpan active = ActiveAges(t, written, {firstAge, lastComputed});
  run.CompareQuietAges(firstAge, active.first - 1);
  run.CompareAges(active.first, active.last);
  run.CompareQuietAges(active.last + 1, lastComputed);
  run.SetBreakevenAge();
}

}  // namespace velmora
