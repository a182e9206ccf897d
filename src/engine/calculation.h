#pragma once
// The engine's single entry point, and what the results need to know about its range.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/household_rows.h"
#include "plan/benefit_law.h"
#include "plan/plan.h"

namespace velmora {

// Recomputes every derived field, breakevenAge and every output table from the inputs
// and the three input tables, which it leaves untouched; nothing of an earlier run
// survives. Expects the inputs the entry screens allow, in particular an inflation rate
// above -100 %. Any other input still gives a defined result and never reaches outside
// the tables: at -100 % or below no benefit is paid in either case, ages outside 1 to 200
// are not computed, figures beyond an integer field's range stop at its limit, and
// amounts beyond a float's range become infinite.
void RunCalculation(Plan& plan);

// What the runs of one plan that differ only in their starts, their lives and the incomes
// of the years past a life share: the BASE CASE, kept by the two lives, as it starts at
// full retirement age whatever the OPTION CASE starts; and the last run's OPTION CASE.
// Each case takes from the last one worked out every year that reads the same in both
// (household_rows.h): the years before a changed death, and those after it once the case
// stands the same again.
class SharedRows {
 public:
  // The BASE CASE of the household, and its OPTION CASE, which stays until the next one.
  const CaseRun& BaseOf(const Household& household);
  const CaseRun& OptionOf(const Household& household);

 private:
  HouseholdDollars dollars_;
  std::map<std::pair<int, int>, CaseRun> base_;
  const CaseRun* lastBase_ = nullptr;
  std::optional<CaseRun> lastOption_;
};

// The same run for one of those plans, its rows taken from shared where they are there,
// or worked out there at their first use; the figures are those RunCalculation gives,
// bit for bit.
void RunCalculation(Plan& plan, SharedRows& shared);

// The same run after one of this plan whose inputs differed at most in the worker's life
// expectancy and in the income table from firstChangedAge on, where firstChangedAge is no
// later than one past the shorter of the two life expectancies, or (under current law) in
// the spouse's life expectancy, where firstChangedAge is no later than the worker's age in
// the year of the earlier of the spouse's two deaths: nothing before that age depends on
// either, so the taxes and the figures of the comparison are kept as the earlier run left
// them before that age and worked out only from it on. The figures are those
// RunCalculation gives, bit for bit; a firstChangedAge of 1 or below is RunCalculation
// itself. The decision grid, which runs each start age for every life expectancy from the
// longest down, and the odds need it to stay within their time.
void RunCalculationFrom(Plan& plan, int firstChangedAge);

// The same, with the rows of shared as RunCalculation takes them.
void RunCalculationFrom(Plan& plan, int firstChangedAge, SharedRows& shared);

// The first age of the comparison and of the income table: the rules' first claim age,
// or under current law the worker's age in today's year or, when later, in the year in
// which the older person attains 60.
int16_t FirstTableAge(const PlanInputs& inputs);

// The first age whose entries a plan keeps in its income table: the table's, or the rules'
// first claim age when that is earlier, so that the entries of a plan made before its
// first years were past are kept, though no row counts them.
int16_t FirstEntryAge(const PlanInputs& inputs);

// The row in which the OPTION CASE first pays the worker's own benefit, by the worker's
// age, and the months it pays in it: the start age and twelve, or under current law the
// year of the start month, or of today's when the start is past, and the months from that
// month on.
struct FirstPaidYear {
  int16_t age = 0;
  int months = 12;
};
FirstPaidYear WorkerFirstPaidYear(const Plan& plan);

// The last age of the comparison: the worker's life expectancy, or the spouse's in the
// worker's ages when the spouse lives longer; never past the tables.
int16_t LastTableAge(const PlanInputs& inputs);

// The last age a run fills: 150, or the last age of the comparison when that is later.
int LastComputedAge(const PlanInputs& inputs);

}  // namespace velmora
