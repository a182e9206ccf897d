#include "views/lifetime_outcomes.h"

#include <algorithm>

#include "engine/calculation.h"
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
  // run with a figure out of range is noted in outcomes.
  const AgeTable& Run(int life, int spouseLife, LifetimeOutcomes& outcomes) {
    work_.inputs.lifeExpectancy = static_cast<int16_t>(life);
    if (Married()) work_.inputs.spouseLifeExpectancy = static_cast<int16_t>(spouseLife);
    if (shared_)
      RunCalculation(work_, *shared_);
    else
      RunCalculation(work_);
    if (!outcomes.outOfRange) {
      if (const std::optional<FigureOutOfRange> figure = FirstFigureOutOfRange(work_))
        outcomes.outOfRange = LivesOutOfRange{life, spouseLife, *figure};
    }
    return work_.tables.cumulativeWithInterest;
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
      const int lastAge =
          runner.Married() ? std::max(life, runner.AgeDifference() + spouseLife) : life;
      outcomes.At(life, spouseLife) = runner.Run(life, spouseLife, outcomes)[lastAge];
    }
  }
  return outcomes;
}

LifetimeOutcomes SharedOutcomes(const Plan& plan, StartPair starts, SharedRows& shared) {
  LifetimeOutcomes outcomes(plan.inputs);
  OutcomeRunner runner(plan, starts, &shared);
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
