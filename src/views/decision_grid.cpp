#include "views/decision_grid.h"

#include <algorithm>
#include <map>

#include "engine/age_span.h"
#include "engine/calculation.h"
#include "engine/deduction_floors.h"
#include "engine/plan_household.h"
#include "plan/clock.h"
#include "plan/rule_set.h"
#include "views/crossover.h"

namespace velmora {
namespace {

// One working copy of the plan, changed in place from cell to cell, so that a cell costs
// at most one calculation and nothing more.
class GridRunner {
 public:
  // The copy starts as the plan itself, of its own life expectancy.
  explicit GridRunner(const Plan& plan)
      : plan_(plan),
        work_(plan),
        firstIncomeAge_(FirstTableAge(plan.inputs)),
        currentLaw_(IsCurrentLaw(plan.inputs.rules)),
        entered_(EnteredDeductionsOf(plan)),
        lived_(plan) {
    if (!currentLaw_) SetDeductionsOf1994();
  }

  // A calculation leaves the income tables as it found them, so only the years between
  // the life expectancy before and the new one change.
  void SetLifeExpectancy(int16_t life) {
    const int before = work_.inputs.lifeExpectancy;
    work_.inputs.lifeExpectancy = life;
    shortestLifeSinceRun_ = std::min(shortestLifeSinceRun_, life);
    if (currentLaw_)
      work_.tables.deduction = DeductionsOf(life);
    else
      SetIncomeYearsOf1994(std::min<int>(before, life) + 1, std::max<int>(before, life));
  }

  // A run of the start the last run had goes on from the first year a life expectancy set
  // since then changed: the years before it are those of the last run.
  const Plan& Run(int16_t startAge, int16_t startMonths) {
    PlanInputs& in = work_.inputs;
    const bool sameStart = startAge == in.retirementAge && startMonths == in.retirementMonths;
    const int firstChangedAge = sameStart ? shortestLifeSinceRun_ + 1 : kFirstComputedAge;
    in.retirementAge = startAge;
    in.retirementMonths = startMonths;
    RunCalculationFrom(work_, firstChangedAge, shared_);
    shortestLifeSinceRun_ = work_.inputs.lifeExpectancy;
    return work_;
  }

 private:
  // Under current law a cell is the plan of its life, every income as the plan has it (a
  // person's wages after the year of death count for nothing) and the deduction floors
  // of that life's filings. Two lives file alike up to the last year of the shorter, so
  // the deductions differ only in the years a run of the other life goes on from.
  const AgeTable& DeductionsOf(int16_t life) {
    auto found = deductionsByLife_.find(life);
    if (found == deductionsByLife_.end()) {
      SetLivesAndFloors(lived_, entered_, life, plan_.inputs.spouseLifeExpectancy);
      found = deductionsByLife_.emplace(life, lived_.tables.deduction).first;
    }
    return found->second;
  }

  // The 1994 grid gives the years past the plan's life expectancy the standard deduction,
  // as the tax screen gives every year it shows, and no income; the plan's own years
  // keep their deductions.
  void SetDeductionsOf1994() {
    const int planLife =
        std::clamp<int>(plan_.inputs.lifeExpectancy, firstIncomeAge_ - 1, kLastLifeExpectancy);
    work_.inputs.lifeExpectancy = kLastLifeExpectancy;
    for (int age = planLife + 1; age <= kLastLifeExpectancy; ++age) work_.tables.deduction[age] = 0;
    ApplyDeductionFloors(work_);
    deductions1994_ = work_.tables.deduction;
    std::copy(plan_.tables.deduction.begin() + firstIncomeAge_,
              plan_.tables.deduction.begin() + planLife + 1,
              deductions1994_.begin() + firstIncomeAge_);
    work_.inputs.lifeExpectancy = plan_.inputs.lifeExpectancy;
    SetIncomeYearsOf1994(firstIncomeAge_, kAgeTableSize - 1);
  }

  // The years first to last of the income table, as the 1994 grid has them for the
  // working copy's life expectancy: the entries up to it and up to the plan's own.
  void SetIncomeYearsOf1994(int first, int last) {
    const int life = work_.inputs.lifeExpectancy;
    const int planLife = plan_.inputs.lifeExpectancy;
    AgeTables& t = work_.tables;
    for (int age = std::max(first, firstIncomeAge_); age <= std::min(last, kAgeTableSize - 1);
         ++age) {
      const bool entered = age <= life && age <= planLife;
      t.earnedIncome[age] = entered ? plan_.tables.earnedIncome[age] : 0;
      t.otherIncome[age] = entered ? plan_.tables.otherIncome[age] : 0;
      t.deduction[age] = age <= life ? deductions1994_[age] : 0;
    }
  }

  const Plan& plan_;
  Plan work_;
  const int firstIncomeAge_;  // the first year of the income table the input screens offer
  const bool currentLaw_;
  const EnteredDeductions entered_;
  Plan lived_;  // the plan of the life whose floors were last worked out
  std::map<int16_t, AgeTable> deductionsByLife_;
  AgeTable deductions1994_{};  // the plan's own, and the standard deduction past its life
  // No run yet: the first one is a full one, whatever its start age.
  int16_t shortestLifeSinceRun_ = 0;
  // The cells of one life expectancy have the same income tables whatever their start age.
  SharedRows shared_;
};

// The run out of range the grid names is the first in the order the grid is read: the
// plan's own, the start ages, then the rows from the shortest life expectancy on, each
// from its earliest start; the runs themselves go in another order.
struct EarliestRunOutOfRange {
  std::optional<RunOutOfRange> run;
  int readingOrder = 0;

  const Plan& Note(const Plan& calculated, int order) {
    if (run && readingOrder <= order) return calculated;
    std::optional<RunOutOfRange> found;
    NoteRunOutOfRange(calculated, found);
    if (found) {
      run = found;
      readingOrder = order;
    }
    return calculated;
  }
};

// Whether the earnings test withheld months of the worker's own benefit in the OPTION
// CASE's first paid year, as the case stood at the start of the year and of the next.
bool WithheldInFirstYear(const Plan& calculated, const BenefitLaw& law) {
  const Household household = HouseholdOf(calculated, law, ClockOfRun());
  HouseholdDollars dollars;
  const CaseRun run = OptionRun(household, dollars);
  const Month first = std::max(StartsOf(household).option[0], household.today);
  const size_t year = static_cast<size_t>(std::max(0, first.Year() - run.firstYear));
  if (year + 1 >= run.states.size()) return false;
  const int slot = PartSlot(0, Part::kOwn);
  return run.states[year + 1].monthsWithheld[slot] > run.states[year].monthsWithheld[slot];
}

StartAgeOutcome OutcomeOf(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  StartAgeOutcome outcome;
  outcome.startAge = in.retirementAge;
  outcome.beforeLifeExpectancy = true;
  outcome.reductionOrCredit = static_cast<int16_t>(in.earlyReduction + in.lateCredit);
  const AgeTables& t = calculated.tables;
  // The option's benefit holds the spouse's too once calculated.
  const FirstPaidYear first = WorkerFirstPaidYear(calculated);
  const double ownYearly = double{t.optionBenefit[first.age]} - t.optionSpouseBenefit[first.age];
  outcome.firstYearMonthly = static_cast<float>(ownYearly / first.months);
  outcome.crossoverAge = CrossoverAge(calculated);
  outcome.laterCrossings = LaterCrossings(calculated);
  const BenefitLaw* law = RuleSetDataOf(in.rules).currentBenefitLaw;
  outcome.firstYearWithheld =
      law && outcome.firstYearMonthly == 0 && WithheldInFirstYear(calculated, *law);
  return outcome;
}

GridCell CellOf(const Plan& calculated) {
  const float final = calculated.tables.cumulativeWithInterest[LastTableAge(calculated.inputs)];
  return {final, CrossoverAge(calculated)};
}

void MarkBest(GridRow& row, int16_t firstStartAge) {
  std::optional<float> best;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    const std::optional<GridCell>& cell = row.cells[i];
    if (cell && (!best || cell->finalCumulativeWithInterest > *best)) {
      best = cell->finalCumulativeWithInterest;
      row.bestStartAge = static_cast<int16_t>(firstStartAge + i);
    }
  }
}

}  // namespace

int16_t FirstLifeExpectancy(const PlanInputs& in) {
  return static_cast<int16_t>(std::max(WorkerStartAges(in).first, in.currentAge) + 1);
}

DecisionGrid ComputeDecisionGrid(const Plan& plan) {
  DecisionGrid grid;
  const StartAgeRange starts = WorkerStartAges(plan.inputs);
  grid.firstStartAge = starts.first;
  grid.lastStartAge = starts.last;
  const int16_t planLife = plan.inputs.lifeExpectancy;
  GridRunner runner(plan);
  EarliestRunOutOfRange outOfRange;
  grid.inputs =
      outOfRange.Note(runner.Run(plan.inputs.retirementAge, plan.inputs.retirementMonths), 0)
          .inputs;
  const int16_t firstLife = FirstLifeExpectancy(plan.inputs);
  grid.rows.resize(std::max(0, kLastLifeExpectancy - firstLife + 1));
  for (size_t i = 0; i < grid.rows.size(); ++i) {
    grid.rows[i].lifeExpectancy = static_cast<int16_t>(firstLife + i);
    grid.rows[i].cells.resize(static_cast<size_t>(starts.last - starts.first + 1));
  }
  // Start age by start age, each a whole age in the month of attaining it, the longest
  // lives first: each shorter life changes only the years after it, and the run goes on
  // from there. The start's own figures are those of its cell of the plan's life
  // expectancy, or of a run of their own when the grid has no such row.
  for (int16_t s = starts.first; s <= starts.last; ++s) {
    StartAgeOutcome& outcome = grid.startAges.emplace_back();
    outcome.startAge = s;
    for (int16_t life = kLastLifeExpectancy; life >= firstLife && life > s; --life) {
      runner.SetLifeExpectancy(life);
      const int readingOrder = 1000 + (kLastStartAge + 1) * life + s;
      const Plan& calculated = outOfRange.Note(runner.Run(s, 0), readingOrder);
      grid.rows[life - firstLife].cells[s - starts.first] = CellOf(calculated);
      if (life == planLife) outcome = OutcomeOf(outOfRange.Note(calculated, 1 + s));
    }
    if (s < planLife && planLife < firstLife) {
      runner.SetLifeExpectancy(planLife);
      outcome = OutcomeOf(outOfRange.Note(runner.Run(s, 0), 1 + s));
    }
  }
  for (GridRow& row : grid.rows) MarkBest(row, grid.firstStartAge);
  grid.outOfRange = outOfRange.run;
  return grid;
}

}  // namespace velmora
