#include "engine/benefit_rules.h"

#include <algorithm>
#include <array>

#include "engine/stored_number.h"

namespace velmora {
namespace {

constexpr float kEarlyFactorPerMonth = -0.0055555557f;
// The float of -0.006944444, one step nearer 0 than the float of -1/144.
constexpr float kSpouseEarlyFactorPerMonth = -0.006944444f;
constexpr float kSpouseShare = 0.5f;
constexpr int kCreditMonthLimit = 60;
constexpr int kSpouseFullBenefitAge = 65;

// The normal age rises by two months a birth year, first from 65 to 66, later to 67.
float NormalRetirementAgeFor(int birthYear) {
  constexpr std::array<float, 5> kToward66 = {65.17f, 65.33f, 65.5f, 65.67f, 65.83f};
  constexpr std::array<float, 5> kToward67 = {66.17f, 66.33f, 66.5f, 66.67f, 66.83f};
  if (birthYear <= 1937) return 65.0f;
  if (birthYear <= 1942) return kToward66[birthYear - 1938];
  if (birthYear <= 1954) return 66.0f;
  if (birthYear <= 1959) return kToward67[birthYear - 1955];
  return 67.0f;
}

int16_t WholeNormalRetirementAge(int birthYear) {
  return ClampedWhole<int16_t>(RoundHalfEven(NormalRetirementAgeFor(birthYear)));
}

// Credit per month late, by the calendar year of reaching 65; from 1990 it rises every
// second year, up to 8 % a year from 2008.
float LateCreditRateFor(int yearOf65) {
  constexpr std::array<float, 10> kFrom1990 = {
      0.0029166667f, 0.0033333334f, 0.00375f,      0.0041666664f, 0.0045833336f,
      0.005f,        0.005416667f,  0.0058333334f, 0.00625f,      0.006666667f};
  if (yearOf65 < 1982) return 0.00083333335f;
  if (yearOf65 < 1990) return 0.0025f;
  return kFrom1990[(std::min(yearOf65, 2008) - 1990) / 2];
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
  in.earlyReduction = ClampedWhole<int16_t>(
      TruncatedFloat(static_cast<double>(in.monthlyBenefit) * monthsEarly * kEarlyFactorPerMonth));
}

void ComputeLateCredit(Plan& plan) {
  PlanInputs& in = plan.inputs;
  const float rate = LateCreditRateFor(in.currentYear - in.currentAge + 65);
  const int monthsLate =
      std::clamp((in.retirementAge - in.normalRetirementAge) * 12, 0, kCreditMonthLimit);
  in.lateCredit = ClampedWhole<int16_t>(
      RoundedFloat(static_cast<double>(in.monthlyBenefit) * rate * monthsLate));
}

void ComputeSpouseEarlyReduction(Plan& plan) {
  PlanInputs& in = plan.inputs;
  in.spouseEarlyReduction = 0;
  if (in.spouseRetirementAge <= 0 || in.spouseRetirementAge >= kSpouseFullBenefitAge) return;
  const float halfBenefit = RoundedFloat(static_cast<double>(in.monthlyBenefit) * kSpouseShare);
  const int monthsEarly = (kSpouseFullBenefitAge - in.spouseRetirementAge) * 12;
  in.spouseEarlyReduction = ClampedWhole<int16_t>(
      RoundedFloat(double{halfBenefit} * monthsEarly * kSpouseEarlyFactorPerMonth));
}

}  // namespace velmora
