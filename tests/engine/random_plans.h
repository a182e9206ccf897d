#pragma once
// Random plans within the input screens' ranges, the same with every standard library,
// for the tests that hold the engine's figures to those of every other way of working
// them out.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>

#include "plan/plan.h"
#include "plan/rule_set.h"

namespace velmora {

// Values are taken from the generator's raw output, whose sequence the standard fixes,
// so the plans are the same with every library.
class PlanDice {
 public:
  explicit PlanDice(uint64_t seed) : engine_(seed) {}
  int Between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  bool OneIn(int n) { return engine_() % n == 0; }
  // A rate in percent with two decimals, mostly small, sometimes anywhere in range.
  float Rate() {
    if (OneIn(10)) return static_cast<float>(Between(-9999, 10000)) / 100;
    return static_cast<float>(Between(-200, 1200)) / 100;
  }
  float Amount() {
    if (OneIn(3)) return 0;
    return static_cast<float>(Between(0, 30000000)) / 100;
  }

 private:
  std::mt19937_64 engine_;
};

inline void RandomAges(PlanDice& dice, PlanInputs& in) {
  in.currentAge = static_cast<int16_t>(dice.Between(19, 65));
  in.retirementAge = static_cast<int16_t>(dice.Between(std::max(62, +in.currentAge), 70));
  in.lifeExpectancy = static_cast<int16_t>(dice.Between(in.retirementAge, 99));
  if (dice.OneIn(2)) return;
  in.spouseRetirementAge = static_cast<int16_t>(dice.Between(62, 70));
  in.spouseAge = static_cast<int16_t>(dice.Between(20, in.spouseRetirementAge));
  in.spouseLifeExpectancy = static_cast<int16_t>(dice.Between(in.spouseRetirementAge, 99));
  in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
}

// One person under current law: at times older than the 1994 screens allow, not started
// up to 70 or already receiving since a month before today up to 99; at times with a date
// of birth that gives the age in the law's year, and a start months past a whole age.
struct RandomPerson {
  int16_t& age;
  int16_t& startYears;
  int16_t& startMonths;
  int16_t& lastAge;
  std::optional<BirthDate>& birth;
  std::optional<Month>& started;
};

inline void DrawPerson(PlanDice& dice, int lawYear, const RandomPerson& p) {
  if (dice.OneIn(4)) {
    p.age = static_cast<int16_t>(dice.OneIn(2) ? dice.Between(66, 70) : dice.Between(63, 99));
    p.startYears = static_cast<int16_t>(std::max(+p.age, dice.Between(62, 70)));
    p.lastAge = static_cast<int16_t>(dice.Between(p.age, 99));
  }
  if (dice.OneIn(2)) {
    const int month = dice.Between(1, 12), day = dice.Between(1, 28);
    // One born on 1 January attains each age in the December before.
    const int year = lawYear - p.age + (month == 1 && day == 1 ? 1 : 0);
    p.birth = BirthDate{year, month, day};
  }
  const BirthDate birth = p.birth.value_or(BirthDate{lawYear - p.age, 1, 2});
  const Month firstMonth = MonthOf(birth.year + 62, birth.month) + (birth.day <= 2 ? 0 : 1);
  const Month lastPast = MonthOf(lawYear, 1) - 1;
  if (p.age > 70 || (firstMonth <= lastPast && dice.OneIn(3))) {
    if (firstMonth > lastPast) {
      p.age = 70;  // too young to have started before today: one who has not
      p.startYears = 70;
      return;
    }
    p.started = firstMonth + dice.Between(0, lastPast - firstMonth);
    return;
  }
  if (dice.OneIn(2)) p.startMonths = static_cast<int16_t>(dice.Between(0, 11));
}

inline void RandomHousehold(PlanDice& dice, int lawYear, PlanInputs& in) {
  DrawPerson(dice, lawYear,
             {in.currentAge, in.retirementAge, in.retirementMonths, in.lifeExpectancy, in.birthDate,
              in.started});
  if (in.spouseAge > 0) {
    DrawPerson(dice, lawYear,
               {in.spouseAge, in.spouseRetirementAge, in.spouseRetirementMonths,
                in.spouseLifeExpectancy, in.spouseBirthDate, in.spouseStarted});
    in.ageDifference = static_cast<int16_t>(in.currentAge - in.spouseAge);
  }
  if (dice.OneIn(3)) in.survivorStart = SurvivorStart::kFull;
  if (dice.OneIn(4))
    in.benefitCut =
        BenefitCut{dice.Between(lawYear + 1, lawYear + 40), dice.Between(0, 10000) / 100.0};
}

// The ends of the inflation rate's range, which random draws never reach: the float just
// above -100, a rate a user may well type near it, and the highest.
struct InflationBound {
  const char* name;
  float rate;
};
constexpr InflationBound kInflationBounds[] = {
    {"FloatJustAboveMinus100", -99.99999237060546875f},
    {"Minus99point999", -99.999f},
    {"Plus100", 100.0f},
};

// Under a current law the spouse may also have a benefit of the spouse's own.
inline Plan RandomPlan(PlanDice& dice, RuleSet rules) {
  Plan plan = StartUpPlan();
  UseRuleSet(plan, rules);
  PlanInputs& in = plan.inputs;
  RandomAges(dice, in);
  if (const BenefitLaw* law = RuleSetDataOf(rules).currentBenefitLaw)
    RandomHousehold(dice, law->currentYear, in);
  in.monthlyBenefit = static_cast<int16_t>(dice.Between(0, 9999));
  if (rules != RuleSet::k1994 && in.spouseAge > 0 && dice.OneIn(2))
    in.spouseOwnBenefit = static_cast<int16_t>(dice.Between(0, 9999));
  in.interestRate = dice.Rate();
  in.inflationRate = std::max(dice.Rate(), -99.0f);
  in.colaRate = dice.Rate();
  for (int age = 62; age <= 99; ++age) {
    plan.tables.earnedIncome[age] = dice.Amount();
    plan.tables.otherIncome[age] = dice.Amount();
    plan.tables.deduction[age] = dice.Amount();
  }
  // The spouse's wages, at the worker's ages as every table is.
  if (rules != RuleSet::k1994 && in.spouseAge > 0)
    for (int age = 62; age <= 99; ++age) plan.tables.spouseEarnedIncome[age] = dice.Amount();
  return plan;
}

}  // namespace velmora
