// A full calculation run, as the Results commands start it: the start-up plan, and a
// married plan with incomes in every year up to 99 and a spouse who outlives the worker,
// each under the rules of 1994 and of 2026 (the married one there with the spouse's own
// benefit, the earnings test at work and inflation shrinking the nominal figures). Then the
// decision grid of both under each, every start age against every life expectancy.

#include <benchmark/benchmark.h>

#include "engine/calculation.h"
#include "plan/plan.h"
#include "plan/rule_set.h"
#include "views/decision_grid.h"

namespace velmora {
namespace {

Plan MarriedPlanWithIncomes() {
  Plan plan = StartUpPlan();
  PlanInputs& in = plan.inputs;
  in.retirementAge = 62;
  in.lifeExpectancy = 99;
  in.spouseAge = 55;
  in.spouseRetirementAge = 62;
  in.spouseLifeExpectancy = 99;
  in.ageDifference = 7;
  in.colaRate = 4;
  for (int age = 62; age <= 99; ++age) {
    plan.tables.earnedIncome[age] = 25000.0f + 250 * age;
    plan.tables.otherIncome[age] = 12000;
    plan.tables.deduction[age] = 7850;
  }
  return plan;
}

Plan Under2026(Plan plan) {
  UseRuleSet(plan, RuleSet::k2026);
  plan.inputs.spouseOwnBenefit = 300;
  return plan;
}

void RunOn(benchmark::State& state, Plan plan) {
  for (auto _ : state) {
    RunCalculation(plan);
    benchmark::DoNotOptimize(plan.inputs.breakevenAge);
    benchmark::ClobberMemory();
  }
}

void BM_RunCalculationStartUpPlan(benchmark::State& state) {
  RunOn(state, StartUpPlan());
}
void BM_RunCalculationMarriedWithIncomes(benchmark::State& state) {
  RunOn(state, MarriedPlanWithIncomes());
}
void BM_RunCalculationStartUpPlan2026(benchmark::State& state) {
  RunOn(state, Under2026(StartUpPlan()));
}
void BM_RunCalculationMarriedWithIncomes2026(benchmark::State& state) {
  RunOn(state, Under2026(MarriedPlanWithIncomes()));
}

void GridOf(benchmark::State& state, const Plan& plan) {
  for (auto _ : state) {
    DecisionGrid grid = ComputeDecisionGrid(plan);
    benchmark::DoNotOptimize(grid.rows.data());
    benchmark::ClobberMemory();
  }
}

void BM_DecisionGridStartUpPlan(benchmark::State& state) {
  GridOf(state, StartUpPlan());
}
void BM_DecisionGridMarriedWithIncomes(benchmark::State& state) {
  GridOf(state, MarriedPlanWithIncomes());
}
void BM_DecisionGridStartUpPlan2026(benchmark::State& state) {
  GridOf(state, Under2026(StartUpPlan()));
}
void BM_DecisionGridMarriedWithIncomes2026(benchmark::State& state) {
  GridOf(state, Under2026(MarriedPlanWithIncomes()));
}

BENCHMARK(BM_RunCalculationStartUpPlan);
BENCHMARK(BM_RunCalculationMarriedWithIncomes);
BENCHMARK(BM_RunCalculationStartUpPlan2026);
BENCHMARK(BM_RunCalculationMarriedWithIncomes2026);
BENCHMARK(BM_DecisionGridStartUpPlan);
BENCHMARK(BM_DecisionGridMarriedWithIncomes);
BENCHMARK(BM_DecisionGridStartUpPlan2026);
BENCHMARK(BM_DecisionGridMarriedWithIncomes2026);

}  // namespace
}  // namespace velmora
