#include "views/decision_grid.h"

#include <algorithm>

#include "engine/calculation.h"
#include "entry/income_tax_screen.h"
#include "views/crossover.h"

namespace velmora {
namespace {

// The years of the income table the input screens offer.
constexpr int kFirstIncomeAge = 62;

// One working copy of the plan, changed in place from cell to cell, so that a cell costs
// one calculation and nothing more.
class GridRunner {
 public:
  // The years past the plan's life expectancy get the standard deduction, as the tax
  // screen gives every year it shows; the plan's own years keep their deductions. The
  // copy starts with the plan's own life expectancy.
  explicit GridRunner(const Plan& plan) : plan_(plan), work_(plan) {
    const int planLife =
        std::clamp<int>(plan.inputs.lifeExpectancy, kFirstIncomeAge - 1, kLastLifeExpectancy);
    work_.inputs.lifeExpectancy = kLastLifeExpectancy;
    for (int age = planLife + 1; age <= kLastLifeExpectancy; ++age) work_.tables.deduction[age] = 0;
    ApplyDeductionFloors(work_);
    deductions_ = work_.tables.deduction;
    std::copy(plan.tables.deduction.begin() + kFirstIncomeAge,
              plan.tables.deduction.begin() + planLife + 1, deductions_.begin() + kFirstIncomeAge);
    work_.inputs.lifeExpectancy = life_;
    SetIncomeYears(kFirstIncomeAge, kAgeTableSize - 1);
  }

  // A calculation leaves the income tables as it found them, so only the years between
  // the life expectancy before and the new one change.
  void SetLifeExpectancy(int16_t life) {
    const int before = life_;
    life_ = work_.inputs.lifeExpectancy = life;
    SetIncomeYears(std::min<int>(before, life) + 1, std::max<int>(before, life));
  }

  const Plan& Run(int16_t startAge, std::optional<RunOutOfRange>& outOfRange) {
    work_.inputs.retirementAge = startAge;
    RunCalculation(work_);
    NoteRunOutOfRange(work_, outOfRange);
    return work_;
  }

 private:
  // The years first to last of the income table, as a plan file of the life expectancy
  // life_ would have them.
  void SetIncomeYears(int first, int last) {
    const int life = life_;
    const int planLife = plan_.inputs.lifeExpectancy;
    AgeTables& t = work_.tables;
    for (int age = std::max(first, kFirstIncomeAge); age <= std::min(last, kAgeTableSize - 1);
         ++age) {
      const bool entered = age <= life && age <= planLife;
      t.earnedIncome[age] = entered ? plan_.tables.earnedIncome[age] : 0;
      t.otherIncome[age] = entered ? plan_.tables.otherIncome[age] : 0;
      t.deduction[age] = age <= life ? deductions_[age] : 0;
    }
  }

  const Plan& plan_;
  int16_t life_ = plan_.inputs.lifeExpectancy;  // the working copy's
  Plan work_;
  AgeTable deductions_;  // the plan's own, and the standard deduction past its life expectancy
};

StartAgeOutcome OutcomeOf(const Plan& calculated) {
  const PlanInputs& in = calculated.inputs;
  StartAgeOutcome outcome;
  outcome.startAge = in.retirementAge;
  outcome.beforeLifeExpectancy = true;
  outcome.reductionOrCredit = static_cast<int16_t>(in.earlyReduction + in.lateCredit);
  const AgeTables& t = calculated.tables;
  // The option's benefit holds the spouse's too once calculated.
  const double ownYearly =
      double{t.optionBenefit[in.retirementAge]} - t.optionSpouseBenefit[in.retirementAge];
  outcome.firstYearMonthly = static_cast<float>(ownYearly / 12);
  outcome.crossoverAge = CrossoverAge(calculated);
  return outcome;
}

GridCell CellOf(const Plan& calculated) {
  const float final = calculated.tables.cumulativeWithInterest[LastTableAge(calculated.inputs)];
  return {final, CrossoverAge(calculated)};
}

void MarkBest(GridRow& row) {
  std::optional<float> best;
  for (int i = 0; i < kStartAgeCount; ++i) {
    const std::optional<GridCell>& cell = row.cells[i];
    if (cell && (!best || cell->finalCumulativeWithInterest > *best)) {
      best = cell->finalCumulativeWithInterest;
      row.bestStartAge = static_cast<int16_t>(kFirstStartAge + i);
    }
  }
}

}  // namespace

int16_t FirstStartAge(const PlanInputs& in) {
  return std::max(kFirstStartAge, in.currentAge);
}

int16_t FirstLifeExpectancy(const PlanInputs& in) {
  return static_cast<int16_t>(std::max(kFirstStartAge + 1, in.currentAge + 1));
}

DecisionGrid ComputeDecisionGrid(const Plan& plan) {
  DecisionGrid grid;
  grid.firstStartAge = FirstStartAge(plan.inputs);
  GridRunner runner(plan);
  grid.inputs = runner.Run(plan.inputs.retirementAge, grid.outOfRange).inputs;
  for (int16_t s = grid.firstStartAge; s <= kLastStartAge; ++s) {
    StartAgeOutcome& outcome = grid.startAges.emplace_back();
    outcome.startAge = s;
    if (s < plan.inputs.lifeExpectancy) outcome = OutcomeOf(runner.Run(s, grid.outOfRange));
  }
  const int16_t firstLife = FirstLifeExpectancy(plan.inputs);
  grid.rows.reserve(std::max(0, kLastLifeExpectancy - firstLife + 1));
  for (int16_t life = firstLife; life <= kLastLifeExpectancy; ++life) {
    GridRow& row = grid.rows.emplace_back();
    row.lifeExpectancy = life;
    runner.SetLifeExpectancy(life);
    for (int16_t s = grid.firstStartAge; s <= kLastStartAge && s < life; ++s)
      row.cells[s - kFirstStartAge] = CellOf(runner.Run(s, grid.outOfRange));
    MarkBest(row);
  }
  return grid;
}

}  // namespace velmora
