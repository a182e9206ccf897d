// The outcomes of every pair of lifetimes, worked out with the years that lifetimes
// share calculated once, against a full calculation for every pair: the same figures to
// the bit, on random plans of current law, single and married.

#include "views/lifetime_outcomes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "engine/plan_fixture.h"
#include "views/start_ages.h"

namespace velmora {
namespace {

class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}
  int Between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  bool OneIn(int n) { return engine_() % n == 0; }
  float Amount() { return OneIn(2) ? 0 : static_cast<float>(Between(0, 12000000)) / 100; }
  float Rate() { return static_cast<float>(Between(-100, 800)) / 100; }

 private:
  std::mt19937_64 engine_;
};

// A plan the input screens allow under current law, with incomes and deductions.
Plan RandomPlan(Dice& dice, bool married) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, RuleSet::k2026);
  PlanInputs& in = plan.inputs;
  in.currentAge = static_cast<int16_t>(dice.Between(20, 65));
  in.retirementAge = static_cast<int16_t>(dice.Between(std::max(62, +in.currentAge), 70));
  in.lifeExpectancy = static_cast<int16_t>(dice.Between(in.retirementAge + 1, 99));
  in.monthlyBenefit = static_cast<int16_t>(dice.Between(0, 5000));
  in.interestRate = dice.Rate();
  in.inflationRate = dice.Rate();
  in.colaRate = dice.Rate();
  if (married) {
    const int16_t spouseAge = static_cast<int16_t>(dice.Between(20, 70));
    MarrySpouse(plan, spouseAge, static_cast<int16_t>(dice.Between(std::max(62, +spouseAge), 70)),
                static_cast<int16_t>(dice.Between(std::max(71, spouseAge + 1), 99)));
    in.spouseOwnBenefit = static_cast<int16_t>(dice.OneIn(2) ? 0 : dice.Between(0, 3000));
  }
  for (int age = 62; age <= LastTableAge(in); ++age) {
    plan.tables.earnedIncome[age] = age < 67 ? dice.Amount() : 0;
    plan.tables.otherIncome[age] = dice.Amount();
    plan.tables.deduction[age] = dice.Amount();
  }
  if (dice.OneIn(2)) ApplyDeductionFloors(plan);
  // Now and then a date of birth in the middle of a year, whose deaths fall in the year
  // after a last year of life; or late in January, whose deaths fall in January.
  const auto birthOf = [&dice](int16_t age) {
    const int month = dice.OneIn(2) ? 1 : dice.Between(2, 12);
    return BirthDate{2026 - age, month, dice.Between(month == 1 ? 2 : 1, 28)};
  };
  if (dice.OneIn(3)) in.birthDate = birthOf(in.currentAge);
  if (married && dice.OneIn(3)) in.spouseBirthDate = birthOf(in.spouseAge);
  return plan;
}

Plan StartedAt(const Plan& plan, StartPair starts) {
  Plan started = plan;
  StartWorkerAt(started.inputs, starts.worker);
  if (plan.inputs.spouseAge > 0) StartSpouseAt(started.inputs, starts.spouse);
  return started;
}

void ExpectSameOutcomes(const Plan& plan, StartPair starts) {
  // The BASE CASE rows worked out first for other starts, as the odds share them.
  SharedRows baseRows;
  SharedOutcomes(StartedAt(plan, {70, 70}), baseRows);
  const LifetimeOutcomes shared = SharedOutcomes(StartedAt(plan, starts), baseRows);
  const LifetimeOutcomes full = OutcomesByEveryRun(StartedAt(plan, starts));
  for (int life = full.FirstLife(); life <= full.LastLife(); ++life) {
    for (int spouseLife = full.FirstSpouseLife(); spouseLife <= full.LastSpouseLife();
         ++spouseLife) {
      ASSERT_EQ(std::bit_cast<uint64_t>(shared.At(life, spouseLife)),
                std::bit_cast<uint64_t>(full.At(life, spouseLife)))
          << "start " << starts.worker << "/" << starts.spouse << ", lives " << life << "/"
          << spouseLife << ": " << shared.At(life, spouseLife) << " against "
          << full.At(life, spouseLife);
    }
  }
}

TEST(SharedOutcomes, EqualAFullCalculationOfEveryPairOfLives) {
  Dice dice(2026);
  for (int i = 0; i < 24; ++i) {
    const bool married = i % 3 != 0;
    const Plan plan = RandomPlan(dice, married);
    const PlanInputs& in = plan.inputs;
    const StartPair starts{
        static_cast<int16_t>(dice.Between(std::max(62, +in.currentAge), 70)),
        married ? static_cast<int16_t>(dice.Between(std::max(62, +in.spouseAge), 70)) : int16_t{0}};
    SCOPED_TRACE("random plan " + std::to_string(i));
    ExpectSameOutcomes(plan, starts);
  }
}

TEST(SharedOutcomes, SpouseOlderOrYoungerByTheWidestGap) {
  Dice dice(7);
  for (const auto& [age, spouseAge] : {std::pair<int16_t, int16_t>{65, 20}, {20, 70}, {62, 62}}) {
    Plan plan = RandomPlan(dice, true);
    plan.inputs.birthDate.reset();  // dates of birth of other ages
    plan.inputs.spouseBirthDate.reset();
    plan.inputs.currentAge = age;
    plan.inputs.retirementAge = std::max<int16_t>(62, age);
    MarrySpouse(plan, spouseAge, std::max<int16_t>(62, spouseAge), 90);
    ExpectSameOutcomes(plan, {70, 62});
    ExpectSameOutcomes(plan, {62, 70});
  }
}

}  // namespace
}  // namespace velmora
