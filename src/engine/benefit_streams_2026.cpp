#include "engine/benefit_streams_2026.h"

#include <algorithm>

#include "engine/age_span.h"
#include "engine/benefit_rules_2026.h"
#include "engine/benefit_streams.h"
#include "engine/calculation.h"
#include "engine/earnings_test.h"
#include "engine/stored_number.h"
#include "plan/benefit_law_2026.h"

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
  int benefit = 0;
  int monthsEarly = 0;
  int age = 0;  // the worker age at which it happens
  int monthsWithheld = 0;
  int (*reduction)(const BenefitLaw&, int, int) = nullptr;

  void ApplyAt(int workerAge, const BenefitLaw& law, RunningPart& part) const {
    if (workerAge != age || monthsWithheld == 0) return;
    const int before = benefit + reduction(law, benefit, monthsEarly);
    const int after = benefit + reduction(law, benefit, std::max(monthsEarly - monthsWithheld, 0));
    if (before == 0) return;
    part.amount = static_cast<float>(double{part.amount} * after / before);
  }
};

// The spouse's benefit after the worker's death: the larger of the worker's benefit and
// the floor share of the BASE CASE's (the worker's alone when the worker died before
// starting), carried unchanged until the survivor's first age, reduced there for the
// months before the survivor's full retirement age, then grown.
struct SurvivorPart {
  int first = kLastAgeOfTables + 1;  // the first survivor year, after the worker's death
  int last = 0;
  int paidFrom = 0;
  double factorAtFirstAge = 1;  // what is left after the survivor's reduction
  bool floored = true;          // false for a worker who died before starting
  float amount = 0;

  bool Covers(int age) const { return age >= first && age <= last; }

  float Pay(int age, float growth, float workerAmount, float baseAmount, double floor) {
    if (!Covers(age)) return 0;
    if (age == first)
      amount = static_cast<float>(floored ? std::max(double{workerAmount}, floor * baseAmount)
                                          : workerAmount);
    if (age < paidFrom) return 0;
    if (age == paidFrom) amount = static_cast<float>(amount * factorAtFirstAge);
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

// The change of the worker's own benefit in a case: that of the start, or, for a worker
// who dies before it, the credits earned up to the death, never a reduction: what the
// survivor is left. It is never paid to the worker.
int WorkerBenefitChange(const BenefitLaw& law, const PlanInputs& in, const Persons& p, int start) {
  if (start <= in.lifeExpectancy)
    return OwnBenefitChange(law, in.monthlyBenefit, p.workerFullMonths, start);
  if (12 * in.lifeExpectancy <= p.workerFullMonths) return 0;
  return OwnBenefitChange(law, in.monthlyBenefit, p.workerFullMonths, in.lifeExpectancy);
}

void SetUpWorker(const BenefitLaw& law, const PlanInputs& in, const Persons& p, int start,
                 CaseParts& c) {
  const int change = WorkerBenefitChange(law, in, p, start);
  c.worker = {static_cast<float>(12 * (in.monthlyBenefit + change)), start, in.lifeExpectancy};
  c.workerRecomputation = {in.monthlyBenefit, std::max(p.workerFullMonths - 12 * start, 0),
                           in.normalRetirementAge, 0, OwnBenefitReduction};
}

// The benefit on the worker's record starts once both have started and ends with the
// worker; the spouse's own benefit runs from the spouse's start to the spouse's death.
void SetUpSpouse(const BenefitLaw& law, const PlanInputs& in, const Persons& p,
                 const CaseStarts& starts, CaseParts& c) {
  const int spouseLastAge = in.ageDifference + in.spouseLifeExpectancy;
  const int onRecord = SpouseBenefitOnRecord(in);
  const int recordStart = std::max(in.ageDifference + starts.spouse, starts.worker);
  const int monthsEarly = std::max(p.spouseFullMonths - 12 * (recordStart - in.ageDifference), 0);
  const int reduction = SpouseBenefitReduction(law, onRecord, monthsEarly);
  c.spouseOnRecord = {static_cast<float>(12 * (onRecord + reduction)), recordStart,
                      std::min<int>(in.lifeExpectancy, spouseLastAge)};
  c.spouseRecomputation = {onRecord, monthsEarly, in.ageDifference + in.spouseNormalRetirementAge,
                           0, SpouseBenefitReduction};
  const int own = in.spouseOwnBenefit;
  const int ownChange = OwnBenefitChange(law, own, p.spouseFullMonths, starts.spouse);
  c.spouseOwn = {static_cast<float>(12 * (own + ownChange)), in.ageDifference + starts.spouse,
                 spouseLastAge};
  if (in.lifeExpectancy - in.ageDifference >= in.spouseLifeExpectancy) return;
  const int paidFrom = std::max(in.lifeExpectancy + 1, in.ageDifference + law.survivorFirstAge);
  const int monthsBeforeFull = p.survivorFullMonths - 12 * (paidFrom - in.ageDifference);
  const double reductionShare = monthsBeforeFull > 0
                                    ? law.survivorReductionAtFirstAge * monthsBeforeFull /
                                          (p.survivorFullMonths - 12 * law.survivorFirstAge)
                                    : 0.0;
  c.survivor = {in.lifeExpectancy + 1,
                spouseLastAge,
                paidFrom,
                1.0 - reductionShare,
                starts.worker <= in.lifeExpectancy,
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
// the end; the floor of the survivor benefit is taken on baseAmount, the BASE CASE's
// running amount at the worker's death (this case's own when it is the BASE CASE).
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
    const float survivor =
        c.survivor.Pay(age, growth, c.worker.amount, baseAmount ? *baseAmount : c.worker.amount,
                       law.survivorFloor);
    // The survivor receives the larger of the two benefits, never both.
    benefit[age] = record.worker;
    spouseBenefit[age] = c.survivor.Covers(age) ? std::max(survivor, own)
                                                : static_cast<float>(double{record.spouse} + own);
  }
  return c.worker.amount;
}

}  // namespace

void BuildBenefitStreams2026(Plan& plan) {
  const BenefitLaw& law = BenefitLawOf2026();
  const PlanInputs& in = plan.inputs;
  AgeTables& t = plan.tables;
  const float baseAtEnd =
      BuildCase(law, plan, {in.normalRetirementAge, in.spouseNormalRetirementAge}, nullptr,
                t.baseBenefit, t.baseSpouseBenefit);
  BuildCase(law, plan, {in.retirementAge, in.spouseRetirementAge}, &baseAtEnd, t.optionBenefit,
            t.optionSpouseBenefit);
}

}  // namespace velmora
