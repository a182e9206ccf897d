#include "engine/benefit_streams.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

// Grows the running amount once for every age from first to last and stores it at that
// age, truncated; the fraction stays in the running amount.
void GrowAndStore(float& amount, float growth, AgeTable& table, int first, int last) {
  const AgeSpan ages = ComputedAges(first, last);
  for (int age = ages.first; age <= ages.last; ++age) {
    amount *= growth;
    table[age] = TruncateTowardZero(amount);
  }
}

// The spouse draws a benefit from the later of the spouse's own start and the start of
// the worker's benefit in the same case, up to the spouse's last year. In the years the
// spouse outlives the worker, both cases pay the worker's last benefit grown once more.
void BuildSpouseStreams(const PlanInputs& in, float growth, float baseAmount, float optionAmount,
                        AgeTables& t) {
  const float spouseBase = static_cast<float>(12.0 * in.monthlyBenefit * 0.5);
  float spouseBaseAmount = spouseBase;
  float spouseOptionAmount = static_cast<float>(12.0 * in.spouseEarlyReduction + spouseBase);
  const int spouseLastAge = in.ageDifference + in.spouseLifeExpectancy;
  GrowAndStore(spouseBaseAmount, growth, t.baseSpouseBenefit,
               std::max(in.ageDifference + in.spouseNormalRetirementAge, +in.normalRetirementAge),
               spouseLastAge);
  GrowAndStore(spouseOptionAmount, growth, t.optionSpouseBenefit,
               std::max(in.ageDifference + in.spouseRetirementAge, +in.retirementAge),
               spouseLastAge);
  if (in.lifeExpectancy - in.ageDifference >= in.spouseLifeExpectancy) return;
  const float baseSurvivor = TruncatedFloat(double{baseAmount} * growth);
  const float optionSurvivor = TruncatedFloat(double{optionAmount} * growth);
  const AgeSpan survivorAges = ComputedAges(in.lifeExpectancy + 1, spouseLastAge);
  for (int age = survivorAges.first; age <= survivorAges.last; ++age) {
    t.baseSpouseBenefit[age] = baseSurvivor;
    t.optionSpouseBenefit[age] = optionSurvivor;
  }
}

}  // namespace

// At an inflation rate of -100 % or below the deflator is 0 or negative and no real
// growth exists; a factor of 0 then pays nothing, where the division would fail.
float GrowthFactor(const PlanInputs& in) {
  const double deflator = 1.0 + in.inflationRate / 100.0;
  if (!(deflator > 0)) return 0.0f;
  return static_cast<float>((1.0 + in.colaRate / 100.0) / deflator);
}

void BuildBenefitStreams(Plan& plan) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const float growth = GrowthFactor(in);
  // Twelve months are counted in int, which holds 12 x 9999 and twelve times any
  // reduction or credit.
  const int yearlyBase = 12 * in.monthlyBenefit;
  float baseAmount = static_cast<float>(yearlyBase);
  float optionAmount = static_cast<float>(12 * (in.lateCredit + in.earlyReduction) + yearlyBase);
  GrowAndStore(baseAmount, growth, t.baseBenefit, in.normalRetirementAge, in.lifeExpectancy);
  GrowAndStore(optionAmount, growth, t.optionBenefit, in.retirementAge, in.lifeExpectancy);
  if (in.spouseAge > 0) BuildSpouseStreams(in, growth, baseAmount, optionAmount, t);
}

}  // namespace velmora
