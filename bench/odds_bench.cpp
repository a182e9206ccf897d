// The odds in-process: a single worker's (9 start ages over 58 lifetimes) and a couple's
// (81 pairs of start ages over about 3,400 pairs of lifetimes), read from the plans in
// bench/plans/; and, for one pair of start ages of the couple, the outcomes of every pair
// of lifetimes with the shared years calculated once against a full calculation of
// each, the reference the sharing is measured by. The couple also born mid-year, whose
// lives share fewer years.

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "cli/plan_file.h"
#include "views/lifetime_outcomes.h"
#include "views/odds.h"

namespace velmora {
namespace {

Plan BenchPlan(const char* name) {
  const std::variant<Plan, std::string> loaded =
      LoadPlanFile(std::string(VELMORA_SOURCE_DIR "/bench/plans/") + name);
  return std::get<Plan>(loaded);
}

void OddsOf(benchmark::State& state, const Plan& plan) {
  for (auto _ : state) {
    Odds odds = ComputeOdds(plan);
    benchmark::DoNotOptimize(odds.entries.data());
    benchmark::ClobberMemory();
  }
}

void BM_OddsSingleWorker(benchmark::State& state) {
  OddsOf(state, BenchPlan("odds-single.json"));
}
void BM_OddsCouple(benchmark::State& state) {
  OddsOf(state, BenchPlan("odds-couple.json"));
}
// The same couple born in the middle of their years, whose deaths fall within a year:
// every pair of lives a run of its own, each going on from the last.
void BM_OddsCoupleBornMidYear(benchmark::State& state) {
  Plan plan = BenchPlan("odds-couple.json");
  const int birthYear = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw->currentYear - 62;
  plan.inputs.birthDate = BirthDate{birthYear, 6, 15};
  plan.inputs.spouseBirthDate = BirthDate{birthYear, 9, 3};
  OddsOf(state, plan);
}

template <LifetimeOutcomes (*kOutcomes)(const Plan&, StartPair)>
void OutcomesOfOnePair(benchmark::State& state) {
  const Plan plan = BenchPlan("odds-couple.json");
  for (auto _ : state) {
    LifetimeOutcomes outcomes = kOutcomes(plan, {62, 62});
    benchmark::DoNotOptimize(outcomes.At(70, 70));
    benchmark::ClobberMemory();
  }
}

// One pair of starts on its own, its BASE CASE rows worked out with it.
LifetimeOutcomes SharedOutcomesAlone(const Plan& plan, StartPair starts) {
  SharedRows shared;
  return SharedOutcomes(plan, starts, shared);
}

void BM_SharedOutcomesOnePair(benchmark::State& state) {
  OutcomesOfOnePair<SharedOutcomesAlone>(state);
}
void BM_OutcomesByEveryRunOnePair(benchmark::State& state) {
  OutcomesOfOnePair<OutcomesByEveryRun>(state);
}

BENCHMARK(BM_OddsSingleWorker);
BENCHMARK(BM_OddsCouple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsCoupleBornMidYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedOutcomesOnePair);
BENCHMARK(BM_OutcomesByEveryRunOnePair)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
