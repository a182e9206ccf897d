#include "views/lifetime_outcomes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/age_span.h"
#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "engine/plan_household.h"
#include "plan/birth_date.h"
#include "plan/life_table.h"

namespace velmora {
namespace {

using ByAge = std::array<double, kAgeTableSize>;

// What a dollar of each row is worth today: the rows are in constant dollars, each
// discounted by the plan's interest rate (after inflation) for the years from today's
// year to its own.
ByAge DiscountByAge(const PlanInputs& in) {
  const BenefitLaw& law = *RuleSetDataOf(in.rules).currentBenefitLaw;
  const double yearly = 1.0 + in.interestRate / 100.0;
  ByAge discount{};
  for (int age = 0; age < kAgeTableSize; ++age)
    discount[age] = 1 / std::pow(yearly, RowYear(in, law, age) - law.currentYear);
  return discount;
}

// One working copy of the plan, changed in place from run to run.
class OutcomeRunner {
 public:
  // Without shared rows each run is a full calculation of its own.
  OutcomeRunner(const Plan& plan, SharedRows* shared)
      : work_(plan),
        entered_(EnteredDeductionsOf(plan)),
        discount_(DiscountByAge(plan.inputs)),
        shared_(shared) {}

  bool Married() const { return work_.inputs.spouseAge > 0; }
  int AgeDifference() const { return work_.inputs.ageDifference; }

  // The present values by age for these lives; the first run with a figure out of range
  // is noted in outcomes. With shared rows a run goes on from the first age that the
  // change of lives since the last run can change (RunCalculationFrom).
  const ByAge& Run(int life, int spouseLife, LifetimeOutcomes& outcomes) {
    const int firstChangedAge = FirstChangedAge(life, spouseLife);
    SetLivesAndFloors(work_, entered_, static_cast<int16_t>(life),
                      static_cast<int16_t>(spouseLife));
    if (shared_)
      RunCalculationFrom(work_, firstChangedAge, *shared_);
    else
      RunCalculation(work_);
    lastLives_ = {life, spouseLife};
    if (!outcomes.outOfRange) {
      if (const std::optional<FigureOutOfRange> figure = FirstFigureOutOfRange(work_))
        outcomes.outOfRange = LivesOutOfRange{life, spouseLife, *figure};
    }
    SumPresentValues();
    return values_;
  }

  // The outcome of the last run: the present value of all its rows.
  double Outcome() const { return values_[LastTableAge(work_.inputs)]; }

  // Whether every last year of life of both people ends with a calendar year, the month
  // of death being a January: then a run in which one lives on holds the rows of every
  // shorter life of that one in full.
  bool LivesEndWithTheYear() const {
    const BenefitLaw& law = *RuleSetDataOf(work_.inputs.rules).currentBenefitLaw;
    const auto endsWithYear = [](const BirthDate& birth) {
      return MonthOfAttaining(birth, 0).Number() == 1;
    };
    return endsWithYear(WorkerBirthDate(work_.inputs, law)) &&
           (!Married() || endsWithYear(SpouseBirthDate(work_.inputs, law)));
  }

 private:
  // The worker's age in the year of the spouse's death after a last year of life lastAge.
  int AgeInYearOfSpouseDeath(int lastAge) const {
    const BenefitLaw& law = *RuleSetDataOf(work_.inputs.rules).currentBenefitLaw;
    return WorkerAgeInYearOfDeath(work_.inputs, SpouseBirthDate(work_.inputs, law), lastAge, law);
  }

  // Nothing before one past the shorter of the worker's two lives depends on which of
  // them it is, nor before the year of the earlier of the spouse's two deaths; both
  // changed, or no run before, everything can.
  int FirstChangedAge(int life, int spouseLife) const {
    if (!lastLives_) return kFirstComputedAge;
    const auto [lastLife, lastSpouseLife] = *lastLives_;
    if (spouseLife == lastSpouseLife) return std::min(life, lastLife) + 1;
    if (life == lastLife) return AgeInYearOfSpouseDeath(std::min(spouseLife, lastSpouseLife));
    return kFirstComputedAge;
  }

  // The present value of the yearly differences of the last run up to each of its ages.
  void SumPresentValues() {
    double sum = 0;
    const int last = LastTableAge(work_.inputs);
    for (int age = FirstTableAge(work_.inputs); age <= last; ++age) {
      sum += work_.tables.yearlyDifference[age] * discount_[age];
      values_[age] = sum;
    }
  }

  Plan work_;
  EnteredDeductions entered_;
  ByAge discount_;
  SharedRows* shared_;
  ByAge values_{};
  std::optional<std::pair<int, int>> lastLives_;  // of the last run
};

}  // namespace

LifetimeOutcomes::LifetimeOutcomes(const PlanInputs& in)
    : firstLife_(in.currentAge),
      firstSpouseLife_(in.spouseAge > 0 ? in.spouseAge : 0),
      lastSpouseLife_(in.spouseAge > 0 ? kLifeTableLastAge : 0),
      spouseLives_(static_cast<size_t>(lastSpouseLife_ - firstSpouseLife_ + 1)),
      values_(static_cast<size_t>(LastLife() - firstLife_ + 1) * spouseLives_) {}

int LifetimeOutcomes::LastLife() {
  return kLifeTableLastAge;
}

LifetimeOutcomes OutcomesByEveryRun(const Plan& plan) {
  LifetimeOutcomes outcomes(plan.inputs);
  OutcomeRunner runner(plan, nullptr);
  for (int life = outcomes.FirstLife(); life <= outcomes.LastLife(); ++life) {
    for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
         ++spouseLife) {
      runner.Run(life, spouseLife, outcomes);
      outcomes.At(life, spouseLife) = runner.Outcome();
    }
  }
  return outcomes;
}

namespace {

// Every pair of lives a run of its own, the spouse's lives from the longest down, each
// run going on from the year of the spouse's earlier death: nothing before it depends
// on which of the two it is.
LifetimeOutcomes OutcomesRunByRun(OutcomeRunner& runner, LifetimeOutcomes outcomes) {
  for (int life = outcomes.FirstLife(); life <= outcomes.LastLife(); ++life) {
    for (int spouseLife = outcomes.LastSpouseLife(); spouseLife >= outcomes.FirstSpouseLife();
         --spouseLife) {
      runner.Run(life, spouseLife, outcomes);
      outcomes.At(life, spouseLife) = runner.Outcome();
    }
  }
  return outcomes;
}

}  // namespace

LifetimeOutcomes SharedOutcomes(const Plan& plan, SharedRows& shared) {
  LifetimeOutcomes outcomes(plan.inputs);
  OutcomeRunner runner(plan, &shared);
  if (!runner.LivesEndWithTheYear()) return OutcomesRunByRun(runner, outcomes);
  const int last = outcomes.LastLife();
  if (!runner.Married()) {
    const ByAge& values = runner.Run(last, 0, outcomes);
    for (int life = outcomes.FirstLife(); life <= last; ++life) outcomes.At(life, 0) = values[life];
    return outcomes;
  }
  const int difference = runner.AgeDifference();
  // The worker dies first, or both in the same year: the spouse lives to the table's end.
  for (int life = outcomes.FirstLife(); life <= last; ++life) {
    if (difference + outcomes.LastSpouseLife() < life) break;
    const ByAge& values = runner.Run(life, outcomes.LastSpouseLife(), outcomes);
    for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
         ++spouseLife) {
      if (difference + spouseLife >= life)
        outcomes.At(life, spouseLife) = values[difference + spouseLife];
    }
  }
  // The spouse dies first: the worker lives to the table's end.
  for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
       ++spouseLife) {
    const int firstLater = std::max(outcomes.FirstLife(), difference + spouseLife + 1);
    if (firstLater > last) continue;
    const ByAge& values = runner.Run(last, spouseLife, outcomes);
    for (int life = firstLater; life <= last; ++life) outcomes.At(life, spouseLife) = values[life];
  }
  return outcomes;
}

}  // namespace velmora
