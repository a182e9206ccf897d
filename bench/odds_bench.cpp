// The odds in-process, read from the plans in bench/plans/: a single worker's (9 start
// ages, 97 start months, over 58 lifetimes) and a couple's (81 pairs of start ages, 9,409
// pairs of start months, over about 3,400 pairs of lifetimes), each in full and with the
// month search stopped at once, which leaves the whole-year table; and, for one pair of
// start ages of the couple, the outcomes of every pair of lifetimes with the shared years
// calculated once against a full calculation of each, the reference the sharing is
// measured by. The couple also born mid-year, whose lives share fewer years (the
// whole-year table alone).

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "cli/plan_file.h"
#include "views/lifetime_outcomes.h"
#include "views/odds.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

Plan BenchPlan(const char* name) {
  const std::variant<Plan, std::string> loaded =
      LoadPlanFile(std::string(VELMORA_SOURCE_DIR "/bench/plans/") + name);
  return std::get<Plan>(loaded);
}

void OddsOf(benchmark::State& state, const Plan& plan, const OddsProgress& progress = {}) {
  for (auto _ : state) {
    Odds odds = ComputeOdds(plan, progress);
    benchmark::DoNotOptimize(odds.entries.data());
    benchmark::ClobberMemory();
  }
}

// The month search stopped as soon as it tells its progress.
bool StopAtOnce(double /*done*/) {
  return false;
}

void BM_OddsSingleWorker(benchmark::State& state) {
  OddsOf(state, BenchPlan("odds-single.json"));
}
void BM_OddsSingleWorkerWholeYears(benchmark::State& state) {
  OddsOf(state, BenchPlan("odds-single.json"), StopAtOnce);
}
void BM_OddsCouple(benchmark::State& state) {
  OddsOf(state, BenchPlan("odds-couple.json"));
}
void BM_OddsCoupleWholeYears(benchmark::State& state) {
  OddsOf(state, BenchPlan("odds-couple.json"), StopAtOnce);
}
// The same couple born in the middle of their years, whose deaths fall within a year:
// every pair of lives a run of its own, each going on from the last.
void BM_OddsCoupleBornMidYear(benchmark::State& state) {
  Plan plan = BenchPlan("odds-couple.json");
  const int birthYear = RuleSetDataOf(plan.inputs.rules).currentBenefitLaw->currentYear - 62;
  plan.inputs.birthDate = BirthDate{birthYear, 6, 15};
  plan.inputs.spouseBirthDate = BirthDate{birthYear, 9, 3};
  OddsOf(state, plan, StopAtOnce);
}

template <LifetimeOutcomes (*kOutcomes)(const Plan&)>
void OutcomesOfOnePair(benchmark::State& state) {
  Plan plan = BenchPlan("odds-couple.json");
  StartWorkerAt(plan.inputs, 62);
  StartSpouseAt(plan.inputs, 62);
  for (auto _ : state) {
    LifetimeOutcomes outcomes = kOutcomes(plan);
    benchmark::DoNotOptimize(outcomes.At(70, 70));
    benchmark::ClobberMemory();
  }
}

// One pair of starts on its own, its BASE CASE rows worked out with it.
LifetimeOutcomes SharedOutcomesAlone(const Plan& plan) {
  SharedRows shared;
  return SharedOutcomes(plan, shared);
}

void BM_SharedOutcomesOnePair(benchmark::State& state) {
  OutcomesOfOnePair<SharedOutcomesAlone>(state);
}
void BM_OutcomesByEveryRunOnePair(benchmark::State& state) {
  OutcomesOfOnePair<OutcomesByEveryRun>(state);
}

BENCHMARK(BM_OddsSingleWorker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsSingleWorkerWholeYears);
BENCHMARK(BM_OddsCouple)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsCoupleWholeYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsCoupleBornMidYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SharedOutcomesOnePair);
BENCHMARK(BM_OutcomesByEveryRunOnePair)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
