#include "support/plan_invariants.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace velmora {
namespace {

class Promises {
 public:
  void Expect(bool holds, const std::string& what) {
    if (!holds) broken_.push_back(what);
  }
  std::vector<std::string> broken() && { return std::move(broken_); }

 private:
  std::vector<std::string> broken_;
};

std::string Ages(const PlanInputs& in) {
  std::ostringstream text;
  text << " (ages " << in.currentAge << "/" << in.retirementAge << "/" << in.lifeExpectancy
       << ", spouse " << in.spouseAge << "/" << in.spouseRetirementAge << "/"
       << in.spouseLifeExpectancy << ", difference " << in.ageDifference << ")";
  return text.str();
}

// Under current law a current age runs to 70 for one who has not started and to 99 for one
// who has, and a start already past is made in today's month; a life reaches into today's
// year.
void CheckWorkerAges(Promises& p, const PlanInputs& in) {
  const std::string ages = Ages(in);
  if (IsCurrentLaw(in.rules)) {
    const int oldest = in.started ? 99 : 70;
    p.Expect(in.currentAge >= 19 && in.currentAge <= oldest,
             "current age outside 19 to " + std::to_string(oldest) + ages);
    p.Expect(in.lifeExpectancy >= in.currentAge, "life expectancy below the current age" + ages);
  } else {
    // 19 is reached by typing 19.5, which passes "above 19".
    p.Expect(in.currentAge >= 19 && in.currentAge <= 65, "current age outside 19 to 65" + ages);
    p.Expect(in.retirementAge >= in.currentAge, "retirement age below the current age" + ages);
  }
  p.Expect(in.retirementAge >= 62 && in.retirementAge <= 70,
           "retirement age outside 62 to 70" + ages);
  // 65.5 typed as the life expectancy passes "above 65" and stores 65, so it may equal
  // the retirement age, and with it the current age; below them it may not be.
  p.Expect(in.lifeExpectancy >= in.retirementAge,
           "life expectancy below the retirement age" + ages);
  p.Expect(in.lifeExpectancy <= 99, "life expectancy above 99" + ages);
}

void CheckSpouseAges(Promises& p, const PlanInputs& in, bool atMainMenu) {
  const std::string ages = Ages(in);
  // The spouse's two later ages get their defaults together and are cleared together.
  p.Expect((in.spouseRetirementAge == 0) == (in.spouseLifeExpectancy == 0),
           "only one of the spouse's retirement age and life expectancy is set" + ages);
  if (in.spouseAge == 0) {
    p.Expect(in.ageDifference == 0, "an age difference without a spouse" + ages);
    if (atMainMenu)
      p.Expect(in.spouseRetirementAge == 0 && in.spouseLifeExpectancy == 0,
               "spouse ages left behind for a single worker" + ages);
    return;
  }
  p.Expect(in.spouseAge >= 20, "spouse's age between 1 and 19" + ages);
  p.Expect(in.spouseRetirementAge >= 62 && in.spouseRetirementAge <= 70,
           "spouse's retirement age outside 62 to 70" + ages);
  if (IsCurrentLaw(in.rules)) {
    p.Expect(in.spouseAge <= (in.spouseStarted ? 99 : 70), "spouse's age past the limit" + ages);
    p.Expect(in.spouseLifeExpectancy >= in.spouseAge,
             "spouse's life expectancy below the spouse's age" + ages);
  } else {
    p.Expect(in.spouseAge <= in.spouseRetirementAge,
             "spouse's age above the spouse's retirement age" + ages);
  }
  // As for the worker, a fraction dropped may leave it equal to the retirement age and
  // so to the spouse's age, never below.
  p.Expect(in.spouseLifeExpectancy >= in.spouseRetirementAge,
           "spouse's life expectancy below the spouse's retirement age" + ages);
  p.Expect(in.spouseLifeExpectancy <= 99, "spouse's life expectancy above 99" + ages);
  p.Expect(in.ageDifference == in.currentAge - in.spouseAge,
           "age difference is not current age minus spouse's age" + ages);
}

void CheckMoney(Promises& p, const PlanInputs& in) {
  p.Expect(in.monthlyBenefit <= 9999,
           "monthly benefit " + std::to_string(in.monthlyBenefit) + " above 9999");
  const struct {
    const char* name;
    float value;
  } rates[] = {
      {"interest", in.interestRate}, {"inflation", in.inflationRate}, {"COLA", in.colaRate}};
  for (const auto& rate : rates)
    p.Expect(std::isfinite(rate.value) && rate.value <= 100, std::string(rate.name) + " rate " +
                                                                 std::to_string(rate.value) +
                                                                 " not finite or above 100");
  // The engine divides by 1 + inflation / 100.
  p.Expect(in.inflationRate > -100, "inflation rate of -100 or less");
}

// The current year is that of the rules, and only the rules of current law know the
// spouse's own benefit.
void CheckRules(Promises& p, const PlanInputs& in) {
  const std::vector<int16_t> years = {1994, 2026, 2027};
  const int known = static_cast<int>(in.rules);
  p.Expect(known >= 0 && known < static_cast<int>(years.size()), "rules of no known year");
  if (known < 0 || known >= static_cast<int>(years.size())) return;
  p.Expect(in.currentYear == years[known], "current year is not that of the rules");
  p.Expect(in.spouseOwnBenefit >= 0 && in.spouseOwnBenefit <= 9999,
           "spouse's own benefit outside 0 to 9999");
  p.Expect(in.rules != RuleSet::k1994 || in.spouseOwnBenefit == 0,
           "a spouse's own benefit under the rules of 1994");
  const bool byMonth = in.birthDate || in.spouseBirthDate || in.started || in.spouseStarted ||
                       in.retirementMonths != 0 || in.spouseRetirementMonths != 0 ||
                       in.survivorStart != SurvivorStart::kEarly || in.benefitCut;
  p.Expect(in.rules != RuleSet::k1994 || !byMonth,
           "a field of the household by month under the rules of 1994");
  p.Expect(in.retirementMonths >= 0 && in.retirementMonths <= 11 &&
               in.spouseRetirementMonths >= 0 && in.spouseRetirementMonths <= 11,
           "a start's months outside 0 to 11");
}

void CheckTable(Promises& p, const AgeTable& table, const char* name) {
  for (size_t age = 0; age < table.size(); ++age) {
    if (std::isfinite(table[age])) continue;
    p.Expect(false, std::string(name) + " at age " + std::to_string(age) + " is not finite");
    return;
  }
}

// The input tables hold only what a float can; the engine's results may run to
// infinity on absurd rates (a COLA of -30000 % a year), which the screens show as Inf.
void CheckInputTables(Promises& p, const AgeTables& t) {
  CheckTable(p, t.earnedIncome, "earned income");
  CheckTable(p, t.spouseEarnedIncome, "spouse's earned income");
  CheckTable(p, t.otherIncome, "other income");
  CheckTable(p, t.deduction, "deduction");
}

// What the odds weigh the lifetimes by: a health adjustment in its range, and a spouse's
// sex only with a spouse once the screens are left.
void CheckOddsFields(Promises& p, const PlanInputs& in, bool atMainMenu) {
  p.Expect(in.mortality >= 0.25 && in.mortality <= 4, "mortality outside 0.25 to 4");
  if (atMainMenu)
    p.Expect(in.spouseAge > 0 || in.spouseSex == Sex::kUnknown, "a spouse's sex without a spouse");
}

}  // namespace

std::vector<std::string> BrokenPlanPromises(const Plan& plan, bool atMainMenu) {
  Promises p;
  const PlanInputs& in = plan.inputs;
  CheckRules(p, in);
  CheckWorkerAges(p, in);
  CheckSpouseAges(p, in, atMainMenu);
  CheckMoney(p, in);
  CheckOddsFields(p, in, atMainMenu);
  p.Expect(std::isfinite(in.breakevenAge), "breakeven age not finite");
  CheckInputTables(p, plan.tables);
  return std::move(p).broken();
}

}  // namespace velmora
