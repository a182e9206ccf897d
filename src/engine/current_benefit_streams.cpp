#include "engine/current_benefit_streams.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/benefit_streams.h"
#include "engine/calculation.h"
#include "engine/current_benefit_rules.h"
#include "engine/earnings_test.h"
#include "engine/stored_number.h"
#include "plan/benefit_law.h"

namespace velmora {
namespace {

// One running amount of a case, paid at the worker ages first to last and grown in each
// of them; the fraction stays in the amount, the entry of a year is whole.
struct RunningPart {
  float amount = 0;
  int first = kLastAgeOfTables + 1;
  int last = 0;

  float Pay(int age, float growth) {
    if (age < first || age > last) return 0;
    amount *= growth;
    return static_cast<float>(TruncateTowardZero(amount));
  }
};

// A monthly benefit reduced by some months before full retirement age: what the earnings
// test recomputes once the months it withheld no longer count.
struct Recomputation {
  int basis = 0;  // the benefit before the reduction, in the units `paid` takes
  int monthsEarly = 0;
  int age = 0;  // the worker age at which it happens
  int monthsWithheld = 0;
  int (*paid)(const BenefitLaw&, int, int) = nullptr;

  void ApplyAt(int workerAge, const BenefitLaw& law, RunningPart& part) const {
    if (workerAge != age || monthsWithheld == 0) return;
    const int before = paid(law, basis, monthsEarly);
    const int after = paid(law, basis, std::max(monthsEarly - monthsWithheld, 0));
    if (before == 0) return;
    part.amount = static_cast<float>(double{part.amount} * after / before);
  }
};

// The spouse's benefit after the worker's death, worked out at the death from the
// worker's benefit and the BASE CASE's, carried unchanged until the survivor's first age,
// then grown.
struct SurvivorPart {
  int first = kLastAgeOfTables + 1;  // the first survivor year, after the worker's death
  int last = 0;
  int paidFrom = 0;
  double factor = 1;  // what is left after the reduction for the survivor's age
  // The widow(er)'s limit holds for a worker who started before full retirement age.
  bool limited = false;
  float amount = 0;

  bool Covers(int age) const { return age >= first && age <= last; }

  // The worker's benefit reduced for the survivor's age or, under the limit, the smaller
  // of the BASE CASE's so reduced and the larger of the worker's and the floor share of
  // the BASE CASE's: the floor is never reduced again.
  void SetAtDeath(float workerAmount, float baseAmount, double floor) {
    if (!limited) {
      amount = static_cast<float>(double{workerAmount} * factor);
      return;
    }
    const float reducedBase = static_cast<float>(double{baseAmount} * factor);
    const float floored = static_cast<float>(floor * baseAmount);
    amount = std::min(reducedBase, std::max(workerAmount, floored));
  }

  float Pay(int age, float growth) {
    if (!Covers(age) || age < paidFrom) return 0;
    amount *= growth;
    return static_cast<float>(TruncateTowardZero(amount));
  }
};

// The whole ages at which the worker and the spouse start their own benefits in a case.
struct CaseStarts {
  int worker;
  int spouse;
};

struct CaseParts {
  RunningPart worker;
  RunningPart spouseOnRecord;
  RunningPart spouseOwn;
  SurvivorPart survivor;
  Recomputation workerRecomputation;
  Recomputation spouseRecomputation;
};

struct Persons {
  int workerFullMonths;
  int spouseFullMonths;
  int survivorFullMonths;
};

Persons PersonsOf(const BenefitLaw& law, const PlanInputs& in) {
  return {ValueForYear(law.fullRetirementAge, in.birthYear),
          ValueForYear(law.fullRetirementAge, in.spouseBirthYear),
          ValueForYear(law.survivorFullRetirementAge, in.spouseBirthYear)};
}

// A worker who dies before the start of the case leaves the benefit of a start at the
// age of death: with the credits earned up to it past full retirement age, unreduced
// before it.
void SetUpWorker(const BenefitLaw& law, const PlanInputs& in, const Persons& p, int start,
                 CaseParts& c) {
  const int benefit = in.monthlyBenefit;
  int monthly = benefit;
  if (start <= in.lifeExpectancy) {
    monthly = OwnMonthlyBenefit(law, benefit, p.workerFullMonths, start);
  } else if (12 * in.lifeExpectancy > p.workerFullMonths) {
    monthly = OwnMonthlyBenefit(law, benefit, p.workerFullMonths, in.lifeExpectancy);
  }
  c.worker = {static_cast<float>(12 * monthly), start, in.lifeExpectancy};
  c.workerRecomputation = {benefit, std::max(p.workerFullMonths - 12 * start, 0),
                           in.normalRetirementAge, 0, ReducedOwnBenefit};
}

// The survivor's reduction is taken at the survivor's age in the first paid year, linear
// from the first survivor age to the survivor's full retirement age.
double SurvivorFactor(const BenefitLaw& law, const Persons& p, int spouseAgePaidFrom) {
  const int monthsBeforeFull = p.survivorFullMonths - 12 * spouseAgePaidFrom;
  if (monthsBeforeFull <= 0) return 1.0;
  return 1.0 - law.survivorReductionAtFirstAge * monthsBeforeFull /
                   (p.survivorFullMonths - 12 * law.survivorFirstAge);
}

// The benefit on the worker's record starts once both have started and ends with the
// worker; the spouse's own benefit runs from the spouse's start to the spouse's death.
void SetUpSpouse(const BenefitLaw& law, const PlanInputs& in, const Persons& p,
                 const CaseStarts& starts, CaseParts& c) {
  const int spouseLastAge = in.ageDifference + in.spouseLifeExpectancy;
  const int ownPaid =
      OwnMonthlyBenefit(law, in.spouseOwnBenefit, p.spouseFullMonths, starts.spouse);
  c.spouseOwn = {static_cast<float>(12 * ownPaid), in.ageDifference + starts.spouse, spouseLastAge};
  const int excess = SpouseExcessHalfDollars(in, ownPaid);
  const int recordStart = std::max(in.ageDifference + starts.spouse, starts.worker);
  const int monthsEarly = std::max(p.spouseFullMonths - 12 * (recordStart - in.ageDifference), 0);
  c.spouseOnRecord = {static_cast<float>(12 * ReducedSpouseBenefit(law, excess, monthsEarly)),
                      recordStart, std::min<int>(in.lifeExpectancy, spouseLastAge)};
  c.spouseRecomputation = {excess, monthsEarly, in.ageDifference + in.spouseNormalRetirementAge, 0,
                           ReducedSpouseBenefit};
  if (in.lifeExpectancy - in.ageDifference >= in.spouseLifeExpectancy) return;
  const int paidFrom = std::max(in.lifeExpectancy + 1, in.ageDifference + law.survivorFirstAge);
  const bool startedEarly =
      starts.worker <= in.lifeExpectancy && 12 * starts.worker < p.workerFullMonths;
  c.survivor = {in.lifeExpectancy + 1,
                spouseLastAge,
                paidFrom,
                SurvivorFactor(law, p, paidFrom - in.ageDifference),
                startedEarly,
                0};
}

CaseParts SetUpCase(const BenefitLaw& law, const PlanInputs& in, const CaseStarts& starts) {
  const Persons persons = PersonsOf(law, in);
  CaseParts c;
  SetUpWorker(law, in, persons, starts.worker, c);
  if (in.spouseAge > 0) SetUpSpouse(law, in, persons, starts, c);
  return c;
}

// Fills one case's two tables year by year and returns the worker's running amount at
// the end. The survivor's limit is taken on baseAmount, the BASE CASE's running amount at
// the worker's death (this case's own when it is the BASE CASE).
float BuildCase(const BenefitLaw& law, const Plan& plan, const CaseStarts& starts,
                const float* baseAmount, AgeTable& benefit, AgeTable& spouseBenefit) {
  const PlanInputs& in = plan.inputs;
  const float growth = GrowthFactor(in);
  CaseParts c = SetUpCase(law, in, starts);
  const int first =
      std::min({c.worker.first, c.spouseOnRecord.first, c.spouseOwn.first, c.survivor.first});
  const AgeSpan ages = ComputedAges(first, LastTableAge(in));
  for (int age = ages.first; age <= ages.last; ++age) {
    c.workerRecomputation.ApplyAt(age, law, c.worker);
    c.spouseRecomputation.ApplyAt(age, law, c.spouseOnRecord);
    RecordBenefits record{c.worker.Pay(age, growth), c.spouseOnRecord.Pay(age, growth)};
    const float own = c.spouseOwn.Pay(age, growth);
    if (age < in.normalRetirementAge && record.worker + record.spouse > 0) {
      const MonthsWithheld months = ApplyEarningsTest(law, plan.tables.earnedIncome[age], record);
      c.workerRecomputation.monthsWithheld += months.worker;
      if (age < c.spouseRecomputation.age) c.spouseRecomputation.monthsWithheld += months.spouse;
    }
    if (age == c.survivor.first) {
      c.survivor.SetAtDeath(c.worker.amount, baseAmount ? *baseAmount : c.worker.amount,
                            law.survivorFloor);
    }
    const float survivor = c.survivor.Pay(age, growth);
    // The survivor receives the larger of the two benefits, never both.
    benefit[age] = record.worker;
    spouseBenefit[age] = c.survivor.Covers(age) ? std::max(survivor, own)
                                                : static_cast<float>(double{record.spouse} + own);
  }
  return c.worker.amount;
}

}  // namespace

void BuildCurrentBenefitStreams(Plan& plan, const BenefitLaw& law) {
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const float baseWorkerAmount =
      BuildCase(law, plan, {in.normalRetirementAge, in.spouseNormalRetirementAge}, nullptr,
                t.baseBenefit, t.baseSpouseBenefit);
  BuildCase(law, plan, {in.retirementAge, in.spouseRetirementAge}, &baseWorkerAmount,
            t.optionBenefit, t.optionSpouseBenefit);
}

}  // namespace velmora
