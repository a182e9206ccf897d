#include "views/odds.h"

#include <algorithm>
#include <thread>

#include "engine/calculation.h"
#include "views/crossover.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

// The threads that weigh the pairs of starts, within the few the machine's other work
// leaves.
constexpr size_t kOddsThreads = 4;

LifetimeOdds WorkerOdds(const PlanInputs& in) {
  return LifetimeOdds(LifeTable2023(), in.sex, in.currentAge, in.mortality);
}

std::optional<LifetimeOdds> SpouseOdds(const PlanInputs& in) {
  if (in.spouseAge <= 0) return std::nullopt;
  return LifetimeOdds(LifeTable2023(), in.spouseSex, in.spouseAge, in.mortality);
}

std::vector<StartPair> StartPairs(const PlanInputs& in) {
  std::vector<StartPair> pairs;
  const StartAgeRange workerStarts = WorkerStartAges(in);
  const StartAgeRange spouseStarts = in.spouseAge > 0 ? SpouseStartAges(in) : StartAgeRange{0, 0};
  for (int16_t s = workerStarts.first; s <= workerStarts.last; ++s)
    for (int16_t t = spouseStarts.first; t <= spouseStarts.last; ++t) pairs.push_back({s, t});
  return pairs;
}

// The expected value and the chances of one pair of starts over every pair of lives.
void Weigh(const Odds& odds, const LifetimeOutcomes& outcomes, OddsEntry& entry) {
  for (int life = outcomes.FirstLife(); life <= outcomes.LastLife(); ++life) {
    const double lifeChance = odds.worker.LastYear(life);
    for (int spouseLife = outcomes.FirstSpouseLife(); spouseLife <= outcomes.LastSpouseLife();
         ++spouseLife) {
      const double chance =
          odds.spouse ? lifeChance * odds.spouse->LastYear(spouseLife) : lifeChance;
      const float outcome = outcomes.At(life, spouseLife);
      entry.expected += chance * outcome;
      if (outcome > 0) entry.chanceAhead += chance;
      if (outcome < 0) entry.chanceBehind += chance;
    }
  }
}

// The crossover of the starts with the plan's own lives, and the chance to live to it.
void AddCrossover(const Plan& plan, const Odds& odds, OddsEntry& entry) {
  Plan work = plan;
  StartWorkerAt(work.inputs, entry.starts.worker);
  if (odds.spouse) StartSpouseAt(work.inputs, entry.starts.spouse);
  RunCalculation(work);
  entry.crossoverAge = CrossoverAge(work);
  if (!entry.crossoverAge) return;
  const int age = *entry.crossoverAge;
  const double workerAlive = odds.worker.AliveAt(age);
  entry.chanceToReach =
      odds.spouse
          ? 1 - (1 - workerAlive) * (1 - odds.spouse->AliveAt(age - plan.inputs.ageDifference))
          : workerAlive;
}

size_t BestEntry(const std::vector<OddsEntry>& entries) {
  size_t best = 0;
  for (size_t i = 1; i < entries.size(); ++i)
    if (entries[i].expected > entries[best].expected) best = i;
  return best;
}

}  // namespace

std::optional<std::string> OddsRefusal(const PlanInputs& in) {
  // Only current law says what a death before the start leaves the survivor.
  if (!RuleSetDataOf(in.rules).currentBenefitLaw)
    return "the odds follow the rules of current law (--rules 2026 or 2027): the rules of "
           "1994 have no rule for a death before the start age, and the life table is of 2023";
  if (in.sex == Sex::kUnknown)
    return "the odds need the worker's sex: \"sex\": \"female\" or \"male\" in the plan file";
  if (in.spouseAge > 0 && in.spouseSex == Sex::kUnknown)
    return "the odds need the spouse's sex: \"spouseSex\": \"female\" or \"male\" in the plan "
           "file";
  return std::nullopt;
}

Odds ComputeOdds(const Plan& plan, const OddsProgress& /*progress*/) {
  Plan calculated = plan;
  RunCalculation(calculated);
  Odds odds{calculated.inputs,
            &LifeTable2023(),
            WorkerOdds(plan.inputs),
            SpouseOdds(plan.inputs),
            {},
            0,
            {},
            0,
            {},
            true,
            std::nullopt};
  const std::vector<StartPair> pairs = StartPairs(plan.inputs);
  odds.entries.resize(pairs.size());
  std::vector<std::optional<LivesOutOfRange>> outOfRange(pairs.size());
  // The pairs of starts do not depend on one another, so a few threads share them out,
  // each with the rows shared between its own pairs: every figure is the same whichever
  // thread works it out, and the first pair out of range is the first in their order.
  const auto weighEvery = [&](size_t first, size_t step) {
    SharedRows shared;
    for (size_t i = first; i < pairs.size(); i += step) {
      OddsEntry& entry = odds.entries[i];
      entry.starts = pairs[i];
      const LifetimeOutcomes outcomes = SharedOutcomes(plan, pairs[i], shared);
      outOfRange[i] = outcomes.outOfRange;
      Weigh(odds, outcomes, entry);
      AddCrossover(plan, odds, entry);
    }
  };
  const size_t threads = std::min(pairs.size(), kOddsThreads);
  std::vector<std::thread> workers;
  for (size_t t = 1; t < threads; ++t) workers.emplace_back(weighEvery, t, threads);
  weighEvery(0, threads);
  for (std::thread& worker : workers) worker.join();
  for (size_t i = 0; i < pairs.size() && !odds.outOfRange; ++i)
    if (outOfRange[i]) odds.outOfRange = OddsOutOfRange{pairs[i], *outOfRange[i]};
  odds.best = BestEntry(odds.entries);
  return odds;
}

}  // namespace velmora
