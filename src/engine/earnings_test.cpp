#include "engine/earnings_test.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Takes up to the rest from one benefit and returns the whole months it stands for.
int Withhold(float& benefit, float& rest) {
  if (!(benefit > 0) || !(rest > 0)) return 0;
  const float withheld = std::min(benefit, rest);
  const double months = std::ceil(12.0 * withheld / benefit);
  benefit = static_cast<float>(double{benefit} - withheld);
  rest = static_cast<float>(double{rest} - withheld);
  return static_cast<int>(std::min(months, 12.0));
}

}  // namespace

MonthsWithheld ApplyEarningsTest(const BenefitLaw& law, float earnedIncome,
                                 RecordBenefits& benefits) {
  float rest = static_cast<float>(
      std::max(0.0, (double{earnedIncome} - law.earningsExempt) * law.earningsWithheldShare));
  MonthsWithheld months;
  months.worker = Withhold(benefits.worker, rest);
  months.spouse = Withhold(benefits.spouse, rest);
  return months;
}

}  // namespace velmora
