#include "engine/benefit_streams.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

// Grows the running amount once for every age from first to last and stores it, whole,
// at that age from firstAge on. The fraction stays in the running amount. The growth is
// one step after another; making the stored amounts whole is done for all ages at once
// afterwards. Returns the ages it wrote.
AgeSpan GrowAndStore(float& amount, float growth, AgeTable& table, AgeSpan ages, int firstAge) {
  const AgeSpan skipped = ComputedAges(ages.first, std::min(ages.last, firstAge - 1));
  for (int age = skipped.first; age <= skipped.last; ++age) amount *= growth;
  const AgeSpan stored = ComputedAges(std::max(ages.first, firstAge), ages.last);
  // Unrolled: each age waits for the one before, and counting the ages one by one would
  // be half the loop's work.
#pragma GCC unroll 4
  for (int age = stored.first; age <= stored.last; ++age) {
    amount *= growth;
    table[age] = amount;
  }
  for (int age = stored.first; age <= stored.last; ++age)
    table[age] = TruncateTowardZero(table[age]);
  return stored;
}

void Fill(AgeTable& table, float value, AgeSpan ages) {
  for (int age = ages.first; age <= ages.last; ++age) table[age] = value;
}

// The spouse draws a benefit from the later of the spouse's own start and the start of
// the worker's benefit in the same case, up to the spouse's last year. In the years the
// spouse outlives the worker, both cases pay the worker's last benefit grown once more,
// within the ages of the spouse's streams. Returns the ages it wrote.
AgeSpan BuildSpouseStreams(const PlanInputs& in, float growth, float baseAmount, float optionAmount,
                           AgeTables& tables, int firstAge) {
  const float spouseBase = static_cast<float>(12.0 * in.monthlyBenefit * 0.5);
  float spouseBaseAmount = spouseBase;
  float spouseOptionAmount = static_cast<float>(12.0 * in.spouseEarlyReduction + spouseBase);
  const int spouseLastAge = in.ageDifference + in.spouseLifeExpectancy;
  const AgeSpan base = GrowAndStore(
      spouseBaseAmount, growth, tables.baseSpouseBenefit,
      {std::max(in.ageDifference + in.spouseNormalRetirementAge, +in.normalRetirementAge),
       spouseLastAge},
      firstAge);
  const AgeSpan option = GrowAndStore(
      spouseOptionAmount, growth, tables.optionSpouseBenefit,
      {std::max(in.ageDifference + in.spouseRetirementAge, +in.retirementAge), spouseLastAge},
      firstAge);
  const AgeSpan written = Hull(base, option);
  if (in.lifeExpectancy - in.ageDifference >= in.spouseLifeExpectancy) return written;
  const AgeSpan survivorAges =
      ComputedAges(std::max(in.lifeExpectancy + 1, firstAge), spouseLastAge);
  Fill(tables.baseSpouseBenefit, TruncatedFloat(double{baseAmount} * growth), survivorAges);
  Fill(tables.optionSpouseBenefit, TruncatedFloat(double{optionAmount} * growth), survivorAges);
  return Hull(written, survivorAges);
}

}  // namespace

// At an inflation rate of -100 % or below the deflator is 0 or negative and no real
// growth exists; a factor of 0 then pays nothing, where the division would fail.
float GrowthFactor(const PlanInputs& in) {
  const double deflator = 1.0 + in.inflationRate / 100.0;
  if (!(deflator > 0)) return 0.0f;
  return static_cast<float>((1.0 + in.colaRate / 100.0) / deflator);
}

// Flattened: each stream is a short loop, and called apart the loops cost more.
[[gnu::flatten]] AgeSpan BuildBenefitStreams(Plan& plan, int firstAge) {
  const PlanInputs& in = plan.inputs;
  AgeTables& tables = plan.tables;
  const float growth = GrowthFactor(in);
  // Twelve months are counted in int, which holds 12 x 9999 and twelve times any
  // reduction or credit.
  const int yearlyBase = 12 * in.monthlyBenefit;
  float baseAmount = static_cast<float>(yearlyBase);
  float optionAmount = static_cast<float>(12 * (in.lateCredit + in.earlyReduction) + yearlyBase);
  const AgeSpan base = GrowAndStore(baseAmount, growth, tables.baseBenefit,
                                    {in.normalRetirementAge, in.lifeExpectancy}, firstAge);
  const AgeSpan option = GrowAndStore(optionAmount, growth, tables.optionBenefit,
                                      {in.retirementAge, in.lifeExpectancy}, firstAge);
  const AgeSpan own = Hull(base, option);
  if (in.spouseAge == 0) return own;
  return Hull(own, BuildSpouseStreams(in, growth, baseAmount, optionAmount, tables, firstAge));
}

}  // namespace velmora
