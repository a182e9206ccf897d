// The household's rows by month under current law for the married plan of the
// calculation's benchmark under the 2026 rules: both people with a record of their own,
// the worker's wages in every year from 62 to 99, 3 % inflation and 4 % adjustments.

#include <benchmark/benchmark.h>

#include "engine/household_rows.h"
#include "plan/benefit_law.h"

namespace velmora {
namespace {

Household MarriedHouseholdWithIncomes() {
  constexpr int kYear = 2026;
  Household household;
  household.today = JanuaryOf(kYear);
  household.law = &BenefitLawOf2026();
  household.inflationRate = 3;
  household.colaRate = 4;
  household.worker = {BirthDateOfAge(kYear, 62), 1000, 62, 0, {}, 99, {}};
  household.spouse = HouseholdPerson{BirthDateOfAge(kYear, 55), 300, 62, 0, {}, 99, {}};
  for (int age = 62; age <= 99; ++age) household.worker.wages[kYear + age - 62] = 25000 + 250 * age;
  return household;
}

void BM_HouseholdRowsMarriedWithIncomes2026(benchmark::State& state) {
  const Household household = MarriedHouseholdWithIncomes();
  for (auto _ : state) {
    std::vector<HouseholdRow> rows = HouseholdRows(household);
    benchmark::DoNotOptimize(rows.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_HouseholdRowsMarriedWithIncomes2026);

}  // namespace
}  // namespace velmora
