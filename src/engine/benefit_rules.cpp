#include "engine/benefit_rules.h"

#include <algorithm>

#include "engine/stored_number.h"
#include "plan/benefit_law_1994.h"

namespace velmora {
namespace {

int16_t WholeNormalRetirementAge(int birthYear) {
  return ClampedWhole<int16_t>(
      RoundHalfEven(ValueForYear(BenefitLawOf1994().normalRetirementAge, birthYear)));
}

}  // namespace

void ComputeNormalRetirementAges(Plan& plan) {
  PlanInputs& in = plan.inputs;
  in.birthYear = ClampedWhole<int16_t>(in.currentYear - in.currentAge);
  in.normalRetirementAge = WholeNormalRetirementAge(in.birthYear);
  in.spouseNormalRetirementAge = 0;
  if (in.spouseAge > 0) {
    in.spouseBirthYear = ClampedWhole<int16_t>(in.currentYear - in.spouseAge);
    in.spouseNormalRetirementAge = WholeNormalRetirementAge(in.spouseBirthYear);
  }
}

void ComputeEarlyReduction(Plan& plan) {
  PlanInputs& in = plan.inputs;
  const int monthsEarly = std::max((in.normalRetirementAge - in.retirementAge) * 12, 0);
  in.earlyReduction =
      ClampedWhole<int16_t>(TruncatedFloat(static_cast<double>(in.monthlyBenefit) * monthsEarly *
                                           BenefitLawOf1994().earlyFactorPerMonth));
}

void ComputeLateCredit(Plan& plan) {
  PlanInputs& in = plan.inputs;
  const BenefitLaw1994& law = BenefitLawOf1994();
  const float rate =
      ValueForYear(law.lateCreditRateByYearOf65, in.currentYear - in.currentAge + 65);
  const int monthsLate =
      std::clamp((in.retirementAge - in.normalRetirementAge) * 12, 0, law.creditMonthLimit);
  in.lateCredit = ClampedWhole<int16_t>(
      RoundedFloat(static_cast<double>(in.monthlyBenefit) * rate * monthsLate));
}

void ComputeSpouseEarlyReduction(Plan& plan) {
  PlanInputs& in = plan.inputs;
  const BenefitLaw1994& law = BenefitLawOf1994();
  in.spouseEarlyReduction = 0;
  if (in.spouseRetirementAge <= 0 || in.spouseRetirementAge >= law.spouseFullBenefitAge) return;
  const float halfBenefit = RoundedFloat(static_cast<double>(in.monthlyBenefit) * law.spouseShare);
  const int monthsEarly = (law.spouseFullBenefitAge - in.spouseRetirementAge) * 12;
  in.spouseEarlyReduction = ClampedWhole<int16_t>(
      RoundedFloat(double{halfBenefit} * monthsEarly * law.spouseEarlyFactorPerMonth));
}

}  // namespace velmora
