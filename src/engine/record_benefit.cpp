#include "engine/record_benefit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "plan/earnings_series.h"

namespace velmora {
namespace {

struct MissingFigure {
  std::string message;
};

int32_t Published(const YearSeries& series, int year, const char* what) {
  if (const std::optional<int32_t> value = series.At(year)) return *value;
  throw MissingFigure{"the figures held end before " + std::to_string(year) + ": no " + what +
                      " of " + std::to_string(year)};
}

// a * b / c rounded to the nearest whole number, a half going up; all three positive.
int64_t RoundedProduct(int64_t a, int64_t b, int64_t c) {
  return (2 * a * b + c) / (2 * c);
}

int64_t DownToTheDime(int64_t cents) {
  return cents - cents % 10;
}

class Working {
 public:
  Working(const BenefitLaw& law, const EarningsRecord& record, const RecordAssumptions& assumed)
      : assumed_(assumed), birthYear_(assumed.birthYear) {
    for (const RecordedYear& y : record.years) recorded_[y.year] = &y;
    result_.firstClaimAge = law.firstClaimAge;
    result_.formula = law.formula;
    result_.fullRetirementMonths = assumed.fullRetirementMonths;
    result_.eligibilityYear = birthYear_ + law.firstClaimAge;
    // The latest wage index published is that of two years before the rule set's: a
    // younger worker's benefit is then in the wages of today.
    result_.indexingYear = std::min(birthYear_ + law.formula.indexingAge, assumed.ruleYear - 2);
    result_.bendPointYear = std::min(result_.eligibilityYear, assumed.ruleYear);
    result_.futureEarnings = assumed.futureEarnings.value_or(LastPostedEarnings(record));
  }

  RecordBenefit Run() {
    WorkYears();
    CountHighestYears();
    ApplyFormula();
    AdjustForCostOfLiving();
    result_.monthlyBenefit = static_cast<int32_t>(result_.benefitCents / 100);
    return std::move(result_);
  }

 private:
  // Years from the first the record lists (or the first still to come) to the year before
  // full retirement age; none before the year of birth, whatever a record lists there.
  void WorkYears() {
    const int lastYear = birthYear_ + assumed_.fullRetirementMonths / 12 - 1;
    int firstYear = assumed_.ruleYear;
    if (!recorded_.empty()) firstYear = std::min(firstYear, recorded_.begin()->first);
    firstYear = std::max({firstYear, result_.formula.firstCountedYear, birthYear_});
    for (int year = firstYear; year <= lastYear; ++year) result_.years.push_back(WorkYear(year));
  }

  WorkedYear WorkYear(int year) {
    WorkedYear w;
    w.year = year;
    w.age = year - birthYear_;
    SetEarnings(w);
    w.taxableMaximum =
        Published(TaxableMaximum(), std::min(year, assumed_.ruleYear), "taxable maximum");
    w.cappedCents = std::min(w.earningsCents, int64_t{w.taxableMaximum} * 100);
    w.indexedCents = w.cappedCents;
    if (year < result_.indexingYear) {
      const int64_t to = Published(AverageWageIndexCents(), result_.indexingYear, "wage index");
      const int64_t from = Published(AverageWageIndexCents(), year, "wage index");
      w.indexFactor = static_cast<double>(to) / static_cast<double>(from);
      w.indexedCents = RoundedProduct(w.cappedCents, to, from);
    }
    return w;
  }

  void SetEarnings(WorkedYear& w) const {
    const auto found = recorded_.find(w.year);
    if (found != recorded_.end() && found->second->cents) {
      w.source = EarningsSource::kPosted;
      w.earningsCents = std::max<int64_t>(*found->second->cents, 0);
      return;
    }
    const bool toCome = found != recorded_.end() || w.year >= assumed_.ruleYear;
    if (!toCome) return;
    if (w.age < result_.firstClaimAge) {
      w.source = EarningsSource::kFuture;
      w.earningsCents = int64_t{result_.futureEarnings} * 100;
      return;
    }
    w.source = EarningsSource::kPlanWages;
    w.earningsCents = PlanWagesCents(w.age);
  }

  // The plan's wages of an age in cents; nothing below zero counts as earnings.
  int64_t PlanWagesCents(int age) const {
    if (assumed_.earnedIncome == nullptr || age >= kAgeTableSize) return 0;
    const double dollars = (*assumed_.earnedIncome)[static_cast<size_t>(age)];
    if (!(dollars > 0)) return 0;
    // Anything above the largest taxable maximum is capped anyway.
    return std::llround(std::min(dollars, 1e9) * 100);
  }

  void CountHighestYears() {
    std::vector<WorkedYear*> order;
    for (WorkedYear& w : result_.years) order.push_back(&w);
    std::stable_sort(order.begin(), order.end(), [](const WorkedYear* a, const WorkedYear* b) {
      return a->indexedCents > b->indexedCents;
    });
    const auto yearsCounted = static_cast<size_t>(result_.formula.yearsCounted);
    if (order.size() > yearsCounted) order.resize(yearsCounted);
    for (WorkedYear* w : order) {
      w->counted = true;
      result_.countedCents += w->indexedCents;
    }
    const int64_t monthsCounted = 12 * int64_t{result_.formula.yearsCounted};
    result_.averageMonthlyEarnings =
        static_cast<int32_t>(result_.countedCents / (monthsCounted * 100));
  }

  // The first share of the average up to the first bend point, the second to the second,
  // the third above.
  void ApplyFormula() {
    const int year = result_.bendPointYear;
    result_.firstBendPoint = Published(FirstBendPoint(), year, "bend points");
    result_.secondBendPoint = Published(SecondBendPoint(), year, "bend points");
    const int64_t aime = result_.averageMonthlyEarnings;
    const int64_t first = result_.firstBendPoint;
    const int64_t second = result_.secondBendPoint;
    const std::array<int, 3>& percents = result_.formula.percents;
    result_.formulaCents = percents[0] * std::min(aime, first) +
                           percents[1] * std::clamp<int64_t>(aime - first, 0, second - first) +
                           percents[2] * std::max<int64_t>(aime - second, 0);
    result_.eligibilityBenefitCents = DownToTheDime(result_.formulaCents);
    result_.benefitCents = result_.eligibilityBenefitCents;
  }

  // Each adjustment from the December of the year of the first claim age on, rounded down
  // as it is made.
  void AdjustForCostOfLiving() {
    for (int december = result_.eligibilityYear; december < assumed_.ruleYear; ++december) {
      CostOfLivingStep step;
      step.december = december;
      step.tenthsOfPercent = Published(CostOfLivingTenths(), december, "cost-of-living adjustment");
      step.benefitCents =
          DownToTheDime(result_.benefitCents * (1000 + step.tenthsOfPercent) / 1000);
      result_.benefitCents = step.benefitCents;
      result_.adjustments.push_back(step);
    }
  }

  const RecordAssumptions& assumed_;
  const int birthYear_;
  std::map<int, const RecordedYear*> recorded_;
  RecordBenefit result_;
};

}  // namespace

std::variant<RecordBenefit, std::string> ComputeRecordBenefit(const BenefitLaw& law,
                                                              const EarningsRecord& record,
                                                              const RecordAssumptions& assumed) {
  try {
    return Working(law, record, assumed).Run();
  } catch (const MissingFigure& missing) {
    return missing.message;
  }
}

int32_t LastPostedEarnings(const EarningsRecord& record) {
  const RecordedYear* last = nullptr;
  for (const RecordedYear& y : record.years) {
    if (y.cents && (last == nullptr || y.year > last->year)) last = &y;
  }
  if (last == nullptr) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(*last->cents / 100, 0, INT32_MAX));
}

}  // namespace velmora
