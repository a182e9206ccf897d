#pragma once
// The monthly benefit at full retirement age from a record of taxed earnings: each year
// capped and indexed to the wages of the indexing year, the highest years averaged by the
// month, the benefit formula with its bend points, and the cost-of-living adjustments
// since eligibility. Every step is kept, so that the working can be shown.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/benefit_law.h"
#include "plan/earnings_record.h"
#include "plan/plan.h"

namespace velmora {

// What the record cannot say: the year the figures are of and what the years to come bring.
struct RecordAssumptions {
  int birthYear = 0;
  int ruleYear = 0;  // the rule set's year: its published figures are the latest counted
  int fullRetirementMonths = 0;
  // Whole dollars a year from now to 61 and in years not yet posted; nothing for the
  // earnings of the last posted year.
  std::optional<int32_t> futureEarnings;
  // The plan's wages by age, taken for the years from the first claim age on that are not
  // posted.
  const AgeTable* earnedIncome = nullptr;
};

enum class EarningsSource {
  kPosted,      // the record's own figure
  kFuture,      // futureEarnings: a year still to come, or not yet posted, before the claim age
  kPlanWages,   // the plan's earnedIncome of that age: a year from the claim age not yet posted
  kNotInRecord  // a past year the record does not list: nothing earned
};

struct WorkedYear {
  int year = 0;
  int age = 0;
  EarningsSource source = EarningsSource::kNotInRecord;
  int64_t earningsCents = 0;
  int32_t taxableMaximum = 0;  // of the year, or of the rule set's year for a later one
  int64_t cappedCents = 0;
  // The wage index of the indexing year over that of this year; 1 from the indexing year on.
  double indexFactor = 1;
  int64_t indexedCents = 0;
  bool counted = false;  // among the highest
};

struct CostOfLivingStep {
  int december = 0;
  int32_t tenthsOfPercent = 0;
  int64_t benefitCents = 0;  // after the adjustment, rounded down to the dime
};

struct RecordBenefit {
  // The law's first claim age and formula, which the working follows.
  int firstClaimAge = 0;
  BenefitFormula formula{};
  int fullRetirementMonths = 0;
  int eligibilityYear = 0;  // the year of the first claim age
  int indexingYear = 0;
  int bendPointYear = 0;
  int32_t futureEarnings = 0;
  std::vector<WorkedYear> years;       // every year from the record's first to the last counted
  int64_t countedCents = 0;            // the sum of the highest
  int32_t averageMonthlyEarnings = 0;  // AIME, whole dollars
  int32_t firstBendPoint = 0;
  int32_t secondBendPoint = 0;
  int64_t formulaCents = 0;  // the formula's result before rounding to the dime
  int64_t eligibilityBenefitCents = 0;
  std::vector<CostOfLivingStep> adjustments;
  int64_t benefitCents = 0;  // the primary insurance amount of the rule set's year
  int32_t monthlyBenefit = 0;
};

// The working and the benefit by the law's first claim age and formula, or what published
// figure the years need and lack.
std::variant<RecordBenefit, std::string> ComputeRecordBenefit(const BenefitLaw& law,
                                                              const EarningsRecord& record,
                                                              const RecordAssumptions& assumed);

// The record's last posted earnings, in whole dollars (cents dropped); 0 when none are.
int32_t LastPostedEarnings(const EarningsRecord& record);

}  // namespace velmora
