/*
 * Turns the ages and monthly benefit of a plan into whole start ages and monthly reductions or
 * credits under the 2026 rules. Birth years come first, since they select the full retirement ages
 * in months from which early and late months are counted. The rounded-up whole ages are stored for
 * the BASE CASE and never used to count those months.
 */
#include "engine/benefit_rules_2026.h"

#include <algorithm>
#include <cstdint>

#include "engine/exact_quotient.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

constexpr int kPer3600 = 3600;
constexpr int kPer300 = 300;

// Two tiers in 3600ths of the benefit: with 36 first months at 20 and later ones at 15, 60 months
// give 720 + 360 = 1080, or 30 %.
int64_t ReductionUnits(const ReductionSchedule& schedule, int months) {
  const int first = std::min(months, schedule.firstMonths);
  const int later = std::max(months - schedule.firstMonths, 0);
  return int64_t{schedule.firstPer3600} * first + int64_t{schedule.laterPer3600} * later;
}

}  // namespace

// Adding 11 rounds a part year up: 794 months give 67, 804 also give 67.
int FirstWholeAgeFrom(int fullRetirementMonths) {
  return (fullRetirementMonths + 11) / 12;
}

int OwnBenefitReduction(const BenefitLaw& law, int benefit, int monthsEarly) {
  if (monthsEarly <= 0) return 0;
  const int64_t units = ReductionUnits(law.ownReduction, monthsEarly);
  return ClampedWhole<int16_t>(
      static_cast<double>(TruncatedQuotient(-int64_t{benefit} * units, kPer3600)));
}

int OwnBenefitChange(const BenefitLaw& law, int benefit, int fullRetirementMonths, int startAge) {
  const int startMonths = 12 * startAge;
  if (startMonths < fullRetirementMonths) {
    return OwnBenefitReduction(law, benefit, fullRetirementMonths - startMonths);
  }
  // Months past the last credit age earn nothing: with 70 as that age and 794 full months, a start
  // at 72 counts 840 - 794 = 46.
  const int monthsLate = std::min(startMonths, 12 * law.lastCreditAge) - fullRetirementMonths;
  if (monthsLate <= 0) return 0;
  return ClampedWhole<int16_t>(static_cast<double>(
      RoundedQuotient(int64_t{benefit} * law.creditPer300 * monthsLate, kPer300)));
}

int SpouseBenefitReduction(const BenefitLaw& law, int benefit, int monthsEarly) {
  if (monthsEarly <= 0) return 0;
  const int64_t units = ReductionUnits(law.spouseReduction, monthsEarly);
  return ClampedWhole<int16_t>(
      static_cast<double>(RoundedQuotient(-int64_t{benefit} * units, kPer3600)));
}

// An own benefit above half leaves 0, not a negative amount: 2000 with 600 gives 400, with 1200
// gives 0.
int SpouseBenefitOnRecord(const PlanInputs& in) {
  const int half = static_cast<int>(RoundedQuotient(in.monthlyBenefit, 2));
  return std::max(half - in.spouseOwnBenefit, 0);
}

void ComputeBenefitRules2026(Plan& plan) {
  const BenefitLaw& law = BenefitLawOf2026();
  PlanInputs& in = plan.inputs;
  in.birthYear = ClampedWhole<int16_t>(in.currentYear - in.currentAge);
  const int fullMonths = ValueForYear(law.fullRetirementAge, in.birthYear);
  in.normalRetirementAge = ClampedWhole<int16_t>(FirstWholeAgeFrom(fullMonths));
  const int change = OwnBenefitChange(law, in.monthlyBenefit, fullMonths, in.retirementAge);
  // Compared in months, as in OwnBenefitChange, so the change lands in one field and the other is
  // 0.
  const bool early = 12 * in.retirementAge < fullMonths;
  in.earlyReduction = ClampedWhole<int16_t>(early ? change : 0);
  in.lateCredit = ClampedWhole<int16_t>(early ? 0 : change);
  // Cleared before the return, so a single plan keeps no spouse figures from an earlier run.
  in.spouseNormalRetirementAge = 0;
  in.spouseEarlyReduction = 0;
  if (in.spouseAge <= 0) return;
  in.spouseBirthYear = ClampedWhole<int16_t>(in.currentYear - in.spouseAge);
  const int spouseFullMonths = ValueForYear(law.fullRetirementAge, in.spouseBirthYear);
  in.spouseNormalRetirementAge = ClampedWhole<int16_t>(FirstWholeAgeFrom(spouseFullMonths));
  // The benefit on the worker's record starts when both have started.
  const int spouseAgeAtStart =
      std::max<int>(in.spouseRetirementAge, in.retirementAge - in.ageDifference);
  // With an age difference of 3, a worker starting at 70 puts a spouse who chose 62 at 67, so 804
  // full months leave no reduction.
  in.spouseEarlyReduction = ClampedWhole<int16_t>(SpouseBenefitReduction(
      law, SpouseBenefitOnRecord(in), spouseFullMonths - 12 * spouseAgeAtStart));
}

}  // namespace velmora
