#include "views/lifetime_outcomes.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/calculation.h"
#include "engine/plan_household.h"
#include "plan/birth_date.h"
#include "plan/life_table.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

// One working copy of the plan, changed in place from run to run.
class OutcomeRunner {
 public:
  // Without shared rows each run is a full calculation of its own.
  OutcomeRunner(const Plan& plan, StartPair starts, SharedRows* shared)
      : work_(plan), shared_(shared) {
    StartWorkerAt(work_.inputs, starts.worker);
    if (Married()) StartSpouseAt(work_.inputs, starts.spouse);
  }

  bool Married() const { return work_.inputs.spouseAge > 0; }
  int AgeDifference() const { return work_.inputs.ageDifference; }

  // The accumulated difference with interest at every age, for these lives; the first
  // run with a figure out of range is noted in outcomes. A run going on from
  // firstChangedAge keeps the figures of the last run before it (RunCalculationFrom).
  const AgeTable& Run(int life, int spouseLife, LifetimeOutcomes& outcomes,
                      int firstChangedAge = kFirstComputedAge) {
    work_.inputs.lifeExpectancy = static_cast<int16_t>(life);
    if (Married()) work_.inputs.spouseLifeExpectancy = static_cast<int16_t>(spouseLife);
    if (shared_)
      RunCalculationFrom(work_, firstChangedAge, *shared_);
    else
      RunCalculation(work_);
    if (!outcomes.outOfRange) {
      if (const std::optional<FigureOutOfRange> figure = FirstFigureOutOfRange(work_))
        outcomes.outOfRange = LivesOutOfRange{life, spouseLife, *figure};
    }
    return work_.tables.cumulativeWithInterest;
  }

  // The outcome of the last run: the balance at the last age of its comparison.
  float Outcome() const { return work_.tables.cumulativeWithInterest[LastTableAge(work_.inputs)]; }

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

  // The worker's age in the year of the death of one whose last year of life is lastAge.
  int AgeInYearOfDeath(bool spouse, int lastAge) const {
    const BenefitLaw& law = *RuleSetDataOf(work_.inputs.rules).currentBenefitLaw;
    const BirthDate birth =
        spouse ? SpouseBirthDate(work_.inputs, law) : WorkerBirthDate(work_.inputs, law);
    return WorkerAgeInYearOfDeath(work_.inputs, birth, lastAge, law);
  }

 private:
  Plan work_;
  SharedRows* shared_;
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

LifetimeOutcomes OutcomesByEveryRun(const Plan& plan, StartPair starts) {
  LifetimeOutcomes outcomes(plan.inputs);
  OutcomeRunner runner(plan, starts, nullptr);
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
      const bool first = spouseLife == outcomes.LastSpouseLife();
      runner.Run(life, spouseLife, outcomes,
                 first ? kFirstComputedAge : runner.AgeInYearOfDeath(true, spouseLife));
      outcomes.At(life, spouseLife) = runner.Outcome();
    }
  }
  return outcomes;
}

}  // namespace

LifetimeOutcomes SharedOutcomes(const Plan& plan, StartPair starts, SharedRows& shared) {
  LifetimeOutcomes outcomes(plan.inputs);
  OutcomeRunner runner(plan, starts, &shared);
  if (!runner.LivesEndWithTheYear()) return OutcomesRunByRun(runner, outcomes);
  const int last = outcomes.LastLife();
  if (!runner.Married()) {
    const AgeTable& balance = runner.Run(last, 0, outcomes);
    for (int life = outcomes.FirstLife(); life <= last; ++life)
      outcomes.At(life, 0) = balance[life];
    return outcomes;
  }
  const int difference = runner.AgeDifference();
  // The worker dies first, or both in the same year: the spouse lives to the table's end.
  for (int life = outcomes.FirstLife(); life <= last; ++life) {
    if (difference + outcomes.LastSpouseLife() < life) break;
    const AgeTable& balance = runner.Run(life, outcomes.LastSpouseLife(), outcomes);
    for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
         ++spouseLife) {
      if (difference + spouseLife >= life)
        outcomes.At(life, spouseLife) = balance[difference + spouseLife];
    }
  }
  // The spouse dies first: the worker lives to the table's end.
  for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
       ++spouseLife) {
    const int firstLater = std::max(outcomes.FirstLife(), difference + spouseLife + 1);
    if (firstLater > last) continue;
    const AgeTable& balance = runner.Run(last, spouseLife, outcomes);
    for (int life = firstLater; life <= last; ++life) outcomes.At(life, spouseLife) = balance[life];
  }
  return outcomes;
}

}  // namespace velmora
