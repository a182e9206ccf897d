#pragma once
// The planning data of one run: the user's inputs with what the calculation derives
// from them, and the per-age tables. The figures of the law are the rule set's
// (plan/rule_set.h).
// Input screens write the inputs, the engine writes the derived fields and the output
// tables, and the results screens only read.

#include <array>
#include <cstdint>
#include <optional>

#include "plan/benefit_cut.h"
#include "plan/birth_date.h"
#include "plan/life_table.h"
#include "plan/month.h"
#include "plan/rule_set.h"
#include "plan/sex.h"
#include "plan/survivor_start.h"

namespace velmora {

struct PlanInputs {
  int16_t currentYear = 0;
  int16_t currentAge = 0;
  int16_t retirementAge = 0;
  int16_t lifeExpectancy = 0;
  int16_t spouseAge = 0;  // 0 means not married
  int16_t spouseRetirementAge = 0;
  int16_t spouseLifeExpectancy = 0;
  int16_t ageDifference = 0;  // currentAge - spouseAge while married
  int16_t monthlyBenefit = 0;
  float interestRate = 0;  // percent per year
  float inflationRate = 0;
  float colaRate = 0;
  RuleSet rules = RuleSet::k1994;
  // The spouse's own monthly benefit at the spouse's full retirement age; current
  // law only.
  int16_t spouseOwnBenefit = 0;
  // What the odds weigh the lifetimes by (current-law rule sets only): each person's
  // sex, and a health adjustment that multiplies every probability of dying, below 1
  // for the healthier than average.
  Sex sex = Sex::kUnknown;
  Sex spouseSex = Sex::kUnknown;
  double mortality = 1;
  LifeTableKind lifeTable = LifeTableKind::kCohort;
  // What an earnings record assumes each year to bring from now to 61 and in the years not
  // yet posted, in whole dollars of today; nothing for the last posted year's earnings.
  std::optional<int32_t> futureEarnings;
  // The monthly benefit that the run's earnings record gave; 0 without one.
  int16_t recordBenefit = 0;
  // The household by month, current law only. Each person's date of birth when known;
  // without one a person is born on 2 January of the year of the current age.
  std::optional<BirthDate> birthDate;
  std::optional<BirthDate> spouseBirthDate;
  // The OPTION CASE start's months past the whole age, 0 to 11.
  int16_t retirementMonths = 0;
  int16_t spouseRetirementMonths = 0;
  // The month an own benefit already received started, before today's month: it holds in
  // both cases, and the benefit fields stay the benefits at full retirement age.
  std::optional<Month> started;
  std::optional<Month> spouseStarted;
  SurvivorStart survivorStart = SurvivorStart::kEarly;
  std::optional<BenefitCut> benefitCut;
  // Derived by the engine.
  int16_t birthYear = 0;
  int16_t spouseBirthYear = 0;
  int16_t normalRetirementAge = 0;
  int16_t spouseNormalRetirementAge = 0;
  int16_t earlyReduction = 0;
  int16_t lateCredit = 0;
  int16_t spouseEarlyReduction = 0;
  // Result.
  float breakevenAge = 0;
};

// Every table is indexed by the worker's age.
constexpr int kAgeTableSize = 201;
using AgeTable = std::array<float, kAgeTableSize>;

struct AgeTables {
  AgeTable earnedIncome{};
  // The spouse's wages at the worker's ages, current law only.
  AgeTable spouseEarnedIncome{};
  AgeTable otherIncome{};
  AgeTable deduction{};
  // Derived: the wages the tax and the net incomes count, both people's under current law.
  AgeTable wages{};
  AgeTable baseBenefit{};
  AgeTable optionBenefit{};
  AgeTable baseSpouseBenefit{};
  AgeTable optionSpouseBenefit{};
  AgeTable baseTax{};
  AgeTable optionTax{};
  AgeTable baseNetIncome{};
  AgeTable optionNetIncome{};
  AgeTable yearlyDifference{};
  AgeTable cumulativeDifference{};
  AgeTable yearInterest{};
  AgeTable accumulatedInterest{};
  AgeTable cumulativeWithInterest{};
};

// The one object that screens and engine steps share by reference.
struct Plan {
  PlanInputs inputs;
  AgeTables tables;
};

// The start-up defaults: a single worker of 62 who starts at 65 and lives to 85,
// $1000 a month, 3 % for each rate. Other inputs are left as they are.
void SetDefaultInputs(Plan& plan);

// The tax year constants of 1994 (the tax law of the 1994 rule set) and currentYear
// 1994: the step of the start after SetDefaultInputs.
void SetTaxYearConstants(Plan& plan);

// The plan of a fresh start: the start-up defaults under the rules of 1994.
Plan StartUpPlan();

}  // namespace velmora
