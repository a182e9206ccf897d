#include "engine/current_benefit_rules.h"

#include <algorithm>
#include <cstdint>

#include "engine/exact_quotient.h"
#include "engine/stored_number.h"

namespace velmora {
namespace {

constexpr int kPer3600 = 3600;
constexpr int kPer300 = 300;

int64_t ReductionUnits(const ReductionSchedule& schedule, int months) {
  const int first = std::min(months, schedule.firstMonths);
  const int later = std::max(months - schedule.firstMonths, 0);
  return int64_t{schedule.firstPer3600} * first + int64_t{schedule.laterPer3600} * later;
}

// What is left of an amount of `units` parts, of which there are `per` to the dollar,
// after the reduction for the months early, in whole dollars.
int ReducedPaid(const ReductionSchedule& schedule, int64_t units, int64_t per, int monthsEarly) {
  const int64_t left = kPer3600 - ReductionUnits(schedule, std::max(monthsEarly, 0));
  return ClampedWhole<int16_t>(
      static_cast<double>(TruncatedQuotient(units * left, per * kPer3600)));
}

}  // namespace

int FirstWholeAgeFrom(int fullRetirementMonths) {
  return (fullRetirementMonths + 11) / 12;
}

int ReducedOwnBenefit(const BenefitLaw& law, int benefit, int monthsEarly) {
  return ReducedPaid(law.ownReduction, benefit, 1, monthsEarly);
}

int OwnMonthlyBenefit(const BenefitLaw& law, int benefit, int fullRetirementMonths, int startAge) {
  const int startMonths = 12 * startAge;
  if (startMonths < fullRetirementMonths) {
    return ReducedOwnBenefit(law, benefit, fullRetirementMonths - startMonths);
  }
  const int monthsLate =
      std::max(std::min(startMonths, 12 * law.lastCreditAge) - fullRetirementMonths, 0);
  return ClampedWhole<int16_t>(static_cast<double>(
      TruncatedQuotient(int64_t{benefit} * (kPer300 + law.creditPer300 * monthsLate), kPer300)));
}

int ReducedSpouseBenefit(const BenefitLaw& law, int halfDollars, int monthsEarly) {
  return ReducedPaid(law.spouseReduction, halfDollars, 2, monthsEarly);
}

int SpouseExcessHalfDollars(const PlanInputs& in, int spouseOwnPaid) {
  const int own = std::max<int>(in.spouseOwnBenefit, spouseOwnPaid);
  return std::max(in.monthlyBenefit - 2 * own, 0);
}

void ComputeCurrentBenefitRules(Plan& plan, const BenefitLaw& law) {
  PlanInputs& in = plan.inputs;
  in.birthYear = ClampedWhole<int16_t>(in.currentYear - in.currentAge);
  const int fullMonths = ValueForYear(law.fullRetirementAge, in.birthYear);
  in.normalRetirementAge = ClampedWhole<int16_t>(FirstWholeAgeFrom(fullMonths));
  const int change =
      OwnMonthlyBenefit(law, in.monthlyBenefit, fullMonths, in.retirementAge) - in.monthlyBenefit;
  const bool early = 12 * in.retirementAge < fullMonths;
  in.earlyReduction = ClampedWhole<int16_t>(early ? change : 0);
  in.lateCredit = ClampedWhole<int16_t>(early ? 0 : change);
  in.spouseNormalRetirementAge = 0;
  in.spouseEarlyReduction = 0;
  if (in.spouseAge <= 0) return;
  in.spouseBirthYear = ClampedWhole<int16_t>(in.currentYear - in.spouseAge);
  const int spouseFullMonths = ValueForYear(law.fullRetirementAge, in.spouseBirthYear);
  in.spouseNormalRetirementAge = ClampedWhole<int16_t>(FirstWholeAgeFrom(spouseFullMonths));
  const int excess = SpouseExcessHalfDollars(
      in, OwnMonthlyBenefit(law, in.spouseOwnBenefit, spouseFullMonths, in.spouseRetirementAge));
  // The benefit on the worker's record starts when both have started.
  const int spouseAgeAtStart =
      std::max<int>(in.spouseRetirementAge, in.retirementAge - in.ageDifference);
  const int paid = ReducedSpouseBenefit(law, excess, spouseFullMonths - 12 * spouseAgeAtStart);
  in.spouseEarlyReduction = ClampedWhole<int16_t>(paid - excess / 2);
}

}  // namespace velmora
