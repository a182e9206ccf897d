#include "plan/benefit_cut.h"

namespace velmora {

InputLimit BenefitCutYears(int todayYear) {
  return {static_cast<double>(todayYear + 1), 2100};
}

std::string BenefitCutProblem(const BenefitCut& cut, int todayYear) {
  const InputLimit years = BenefitCutYears(todayYear);
  if (!Within(years, cut.year))
    return "benefitCut.year: must be a year " + RangeText(years) + ", not " +
           ShortestText(cut.year);
  if (!Within(kBenefitCutPercent, cut.percent))
    return "benefitCut.percent: must be a number " + RangeText(kBenefitCutPercent) + ", not " +
           ShortestText(cut.percent);
  return {};
}

}  // namespace velmora
